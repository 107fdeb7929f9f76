#include "game/sheets/SheetCells.h"

#include <cctype>

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::size_t Letters = 26;

/// The first cell of the range's part after the sheet's name, such as "C5" of "C5:Z40"; a part without letters starts
/// in column A ("5:40"), and one without a row number in row 1 ("C:Z").
SheetPlace FirstCellOf(const std::string& range) {
    const std::size_t bang = range.rfind('!');
    if (bang == std::string::npos) return {};
    SheetPlace first;
    std::size_t i = bang + 1;
    std::size_t column = 0;  // Counting from 1; 0 while no letter has been read.
    for (; i < range.size() && std::isalpha(static_cast<unsigned char>(range[i])); ++i) {
        column =
            column * Letters + static_cast<std::size_t>(std::toupper(static_cast<unsigned char>(range[i])) - 'A') + 1;
    }
    std::size_t row = 0;
    for (; i < range.size() && std::isdigit(static_cast<unsigned char>(range[i])); ++i) {
        row = row * 10 + static_cast<std::size_t>(range[i] - '0');
    }
    if (column > 0) first.column = column - 1;
    if (row > 0) first.row = row - 1;
    return first;
}

/// "A" for 0, "Z" for 25, "AA" for 26.
std::string ColumnLetters(std::size_t column) {
    std::string letters;
    for (std::size_t left = column + 1; left > 0; left = (left - 1) / Letters) {
        letters.insert(letters.begin(), static_cast<char>('A' + (left - 1) % Letters));
    }
    return letters;
}

}  // namespace

std::string CellName(const std::string& range, SheetPlace place) {
    const SheetPlace first = FirstCellOf(range);
    return ColumnLetters(first.column + place.column) + std::to_string(first.row + place.row + 1);
}

std::string WithCell(const std::string& field, const FieldCells& cells, const std::string& range) {
    const auto cell = cells.find(field);
    return cell == cells.end() ? field : fmt::format("{} (cell {})", field, CellName(range, cell->second));
}

}  // namespace game
