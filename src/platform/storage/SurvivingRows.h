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
/// row itself, and those that lead to it from the table's first page. Read from the pages as they are, so that nothing
/// that a cut or a changed byte went through reads as a value. Every offset, size and count is held to the page that
/// it is read from, and every key to its place among its neighbours, so that a damaged page gives none of its rows
/// rather than wrong ones. In the order of their keys.
StoredRows SurvivingRows(const StoreImage& image);

}  // namespace platform
