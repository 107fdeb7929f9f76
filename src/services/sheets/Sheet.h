#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

/// A cell's value as text; none for an empty cell.
using SheetCell = std::optional<std::string>;
using SheetRow = std::vector<SheetCell>;
using Sheet = std::vector<SheetRow>;

}  // namespace services
