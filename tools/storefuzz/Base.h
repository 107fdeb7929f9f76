#pragma once

// The stores that SQLite writes for the cases, and where each of their rows lies in each state of their log.

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Storage.h"
#include "storefuzz/Tree.h"

namespace storefuzz {

using Random = std::mt19937_64;
using Rows = std::multimap<std::string, Value>;

std::uint64_t Pick(Random& random, std::uint64_t count);

/// The value as the game reads it, as `SqliteStorage` turns SQLite's kinds into the settings'.
engine::StoredValue Game(const Value& value);

/// One write of a commit; without a value, the key's rows are deleted.
struct Write {
    std::string key;
    std::optional<Value> value;
};

/// How SQLite makes a base store: the first commit is checkpointed into the file, the others are left in its log.
struct Recipe {
    int pageSize = 4096;
    bool numbered = false;  ///< A rowid table `settings (key TEXT, value)`, where a key may come twice.
    std::vector<std::vector<Write>> commits;
    /// Whether a commit that a kill cut short follows the last: frames in the log that no commit made.
    bool killedTail = false;
};

/// `small` keeps to pages of up to 4 KiB and to values of under 10 kB, for a short run.
Recipe RecipeOf(std::uint64_t id, bool small);

/// A row of a state, and every byte that leads to it.
struct Row {
    std::string key;
    Value value;
    std::int64_t rowid = 0;
    Page page = 0;
    std::size_t begin = 0;         ///< Where its cell begins on its page.
    std::vector<Page> pages;       ///< The pages from the root to its own, and its overflow pages.
    std::vector<Part> path;        ///< Its own bytes and all that lead to them, with what each is to it.
    Span head;                     ///< Its cell's sizes and its record's header, which say where its key and value lie.
    std::vector<Span> valueBytes;  ///< The serial type and content of its value.
};

/// One state of a base store: its pages, and its settings' rows in the tree's order.
struct Layout {
    Image image;
    Page root = 0;
    std::vector<Part> everyPath;  ///< What every row goes through: the store's header and the schema's path.
    std::vector<Row> rows;
    std::map<Span, Page> links;  ///< Each link of the tree and its chains, and the page it names.
    std::set<Page> treePages;
    std::map<Page, std::size_t> chainOwners;  ///< Each overflow page, and the row whose chain it is on.
    std::map<std::pair<Page, std::size_t>, std::size_t> cells;  ///< Each row by where its cell begins.
};

/// A base store as SQLite wrote it, with what it holds after each commit and where each key and value lies.
struct Base {
    Recipe recipe;
    std::string files[2];                   ///< The store and its log.
    std::vector<std::uint64_t> commitEnds;  ///< Where each commit ends in the log.
    std::vector<Rows> holds;                ///< The rows after the file alone and after each commit of the log.
    std::vector<Layout> states;             ///< The same states, as laid on the pages.
    std::vector<Span> spots;                ///< Headers, cell pointers, varints and links: where changes are aimed.
};

/// The base of the last recipe asked for: the cases of a recipe follow each other, and a case's process copies what
/// this one holds.
const Base& BaseOf(std::uint64_t id, bool small);

}  // namespace storefuzz
