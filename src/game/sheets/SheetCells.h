#pragma once

#include <map>
#include <string>

namespace game {

/// A cell of a fetched sheet by its row and column in the rows, counting from 0.
struct SheetPlace {
    std::size_t row = 0;
    std::size_t column = 0;
};

/// Where a converted sheet's values were read, by the name that a refusal gives the field, such as "WinCoinsAmount" or
/// "Soldier0 Speed". A field made of several cells, such as a wave's whole amount, has no entry.
using FieldCells = std::map<std::string, SheetPlace>;

/// The cell as the spreadsheet names it, such as "D14". The rows of a range begin at its first cell: "Level 2!C5:Z"
/// at C5, "Level 2!C:Z" at C1, and a whole sheet ("Level 2") at A1.
std::string CellName(const std::string& range, SheetPlace place);

/// "Soldier0 Speed" or, when it was read from one cell, "Soldier0 Speed (cell C3)".
std::string WithCell(const std::string& field, const FieldCells& cells, const std::string& range);

}  // namespace game
