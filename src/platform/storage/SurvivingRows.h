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
/// are, so that nothing that a cut or a changed byte went through reads as a value:
/// - every offset, size and count is held to the page that it is read from;
/// - each page is read once, as a page of a tree or of an overflow chain, and each cell of a page once, however many
///   pointers lead to it; cells that overlap are not both read;
/// - an overflow chain must end exactly where its payload does, on pages of its own: one that loops, runs past the
///   end or into a tree, or that another chain also claims, drops its row;
/// - a row is kept only when its key (or, in a table kept by number, its number) belongs to every longest run of
///   increasing keys in the tree's order, so that a key changed out of its place drops only itself;
/// - the header's page size is believed only when the first page and the table's root fill it as SQLite fills a page.
/// The settings are the b-tree of a table or index named "settings" whose records are a text key and a value, with or
/// without row numbers; its rows come in the tree's order.
StoredRows SurvivingRows(const StoreImage& image);

}  // namespace platform
