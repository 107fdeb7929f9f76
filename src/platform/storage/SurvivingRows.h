#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/StoreImage.h"

namespace platform {

/// A value as SQLite keeps it: nothing (null), an integer, a real, or a text (a blob reads as its bytes).
using StoredCell = std::variant<std::monostate, std::int64_t, double, std::string>;
using StoredRows = std::vector<std::pair<std::string, StoredCell>>;

/// The rows of the settings table, a key and a value each, whose bytes all survive in a damaged store: those of the
/// row itself, and those that lead to it from the table's first page. Read from the pages of a loaded image as they
/// are, so that nothing that a cut or a changed byte went through reads as a value, and each check drops only what goes
/// through what it checks:
/// - every offset, size and count is held to the page that it is read from, and each page is read once, as a page of a
///   tree, of an overflow chain or of the list of free pages;
/// - a cell is read only where SQLite could have put it: not over the page's header or pointers, not in a free block,
///   not across another cell; one that two pointers lead to is read once, at the place that fits the order;
/// - an overflow chain must end exactly where its payload does, on pages of its own;
/// - a row is kept only when its key (or, in a table kept by number, its number) belongs to every longest run of
///   increasing keys in the tree's order, so that a key changed out of its place drops itself, and its neighbour only
///   where it passes it;
/// - the header's page size is believed where any of the store's own signs bears it out.
/// The settings are the b-tree of a table or index named "settings" whose records begin with a text key and a value,
/// with or without row numbers, in the encoding that the schema bears out; its rows come in the tree's order, with
/// their texts in UTF-8.
StoredRows SurvivingRows(const StoreImage& image);

}  // namespace platform
