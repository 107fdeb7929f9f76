/*
 * Holds the figures against rules that are tied to fixed IDs. `FigureFaults` collects every broken
 * rule through `require`, which names the entry and field at fault. Shapes are compared as sets of
 * cells: their order does not matter, but their position and turn do.
 */
#include "playtest/FigureRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/board/Utils.h"

namespace playtest {
namespace {

using namespace content;
using Shape = std::vector<Vec2i>;

constexpr int LastRandomId = 12;
constexpr int LastFallbackId = 5;
constexpr int LastBlockId = 19;

// Must stay above the map, which copies it while the file's constants are initialized in order.
const Shape FlatFour{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const std::map<int, Shape> FixedShapes{
    {2, {{0, 0}, {0, 1}, {0, 2}}},  {8, FlatFour},  {13, {{0, 0}}},
    {14, {{0, 0}, {1, 0}, {0, 1}}}, {15, FlatFour}, {16, FlatFour},
};

Vec2i SizeOf(const Shape& shape) {
    // Cells count from zero, so the size is one more than the largest offset: the flat four
    // reaches (3, 0) and measures 4 x 1.
    return Utils::AreaMaxRange(shape) + 1;
}

/// Whether `second`, unturned, is exactly what `first` leaves of a 3 x 3 square somewhere.
bool FillSquare(const Shape& first, const Shape& second) {
    // The number holds four digits of base 3, one for each coordinate of the two corners. 32, for
    // example, puts the first shape at (2, 1) and the second at (0, 1).
    for (int corners = 0; corners < 81; ++corners) {
        const Vec2i firstAt(corners % 3, corners / 3 % 3), secondAt(corners / 9 % 3, corners / 27);
        std::set<int> covered;
        const auto cover = [&](Vec2i cell) {
            // The insertion fails on a cell that is already covered, so an overlap rules a placing
            // out just as a cell outside the square does.
            return cell.x < 3 && cell.y < 3 && covered.insert(cell.y * 3 + cell.x).second;
        };
        if (std::ranges::all_of(first, [&](Vec2i cell) { return cover(firstAt + cell); }) &&
            std::ranges::all_of(second, [&](Vec2i cell) { return cover(secondAt + cell); }) && covered.size() == 9) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<AssetError> FigureFaults(const std::vector<FigureKind>& kinds) {
    std::vector<AssetError> faults;
    const auto require = [&](bool holds, int id, const char* field, const std::string& reason) {
        if (!holds) faults.emplace_back(FiguresFile, fmt::format("figures[{}].{}", id - 1, field), reason);
    };
    // IDs start at 1 and follow the order of the list, so ID 7 is read from index 6.
    const auto cells = [&](int id) { return kinds.at(id - 1).Cells; };

    for (const auto& [id, shape] : FixedShapes) {
        require(std::ranges::is_permutation(cells(id), shape), id, "Cells", "is not the shape that the lessons use");
    }
    require(SizeOf(cells(7)) == Vec2i(3, 2), 7, "Cells", "must be three wide and two deep");
    require(SizeOf(cells(19)).x <= 2 && SizeOf(cells(19)).y <= 2, 19, "Cells", "must fit into 2 x 2");
    require(FillSquare(cells(10), cells(6)), 10, "Cells", "must fill a 3 x 3 square together with ID 6");
    // A count concerns no single figure, so the fault is put down to the last one.
    require(std::ranges::count(kinds, FigureType::hammer, &FigureKind::Type) == 1, kinds.back().ID, "Type",
            "there must be exactly one hammer");

    for (int id = 1; id <= LastBlockId; ++id) {
        require(kinds.at(id - 1).Type == FigureType::block, id, "Type", "must be a block");
        // The IDs from 13 to 19 only have to be blocks. They may repeat a shape, as 15 and 16 do
        // with that of 8.
        if (id > LastRandomId) continue;
        require(id > LastFallbackId || (cells(id).size() >= 2 && cells(id).size() <= 5), id, "Cells",
                "must have two to five bricks");
        // Looks only at lower IDs, so a pair of equals is reported once, at the higher ID.
        for (int other = 1; other < id; ++other) {
            const std::string reason = fmt::format("is the same as that of ID {}", other);
            require(!std::ranges::is_permutation(cells(id), cells(other)), id, "Cells", reason);
            require(kinds.at(id - 1).Color != kinds.at(other - 1).Color, id, "Color", reason);
        }
    }
    return faults;
}

}  // namespace playtest
