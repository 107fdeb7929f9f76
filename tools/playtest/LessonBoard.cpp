/*
 * Checks step by step that a level allows what a lesson is going to do on it. Each public step
 * ends in Require, which throws with the field at fault or returns the board, so steps can be
 * chained. Dropped figures block cells in the shared map, so later steps see the board and the
 * routes as earlier drops left them.
 */
#include "playtest/LessonBoard.h"

#include "game/levels/LevelRules.h"

namespace playtest {

using namespace content;

namespace {

// A lesson that takes 10 s needs enemies scheduled for at least 15 s.
constexpr float DurationMargin = 1.5f;

std::string Text(Vec2i cell) {
    return fmt::format("[{}, {}]", cell.x, cell.y);
}

}  // namespace

// The message is put together by the caller before the test, so its arguments must be valid even
// when the condition holds.
LessonBoard& LessonBoard::Require(bool holds, const std::string& field, const std::string& need) {
    if (!holds) throw AssetError(_file, field, "the lesson needs " + need);
    return *this;
}

LessonBoard& LessonBoard::Size(Cell size) {
    return Require(Cell(_level.GridSize) == size, "GridSize", Text(size));
}

LessonBoard& LessonBoard::SizeAtLeast(Cell size) {
    return Require(glm::all(glm::greaterThanEqual(Cell(_level.GridSize), size)), "GridSize", "at least " + Text(size));
}

LessonBoard& LessonBoard::Waves(int fewest, int most) {
    const auto waves = std::ssize(_level.WaveInfos);
    return Require(waves >= fewest && waves <= most, "WaveInfos",
                   fmt::format("{} {} wave(s)", fewest == most ? "exactly" : "at least", fewest));
}

LessonBoard& LessonBoard::CastleWithin(Cell lowest, Cell highest) {
    // Clamping leaves a cell unchanged just when both coordinates are in range. From (2, 1) to (4,
    // 1), the cell (3, 1) passes, while (5, 1) turns into (4, 1) and fails.
    return Require(glm::clamp(_level.AimIndex, lowest, highest) == _level.AimIndex, "AimIndex",
                   fmt::format("a cell from {} to {}", Text(lowest), Text(highest)));
}

LessonBoard& LessonBoard::Has(CellType type, Cell cell) {
    const auto matches = [&](const CellInfo& info) { return info.CellType == type && info.pos == cell; };
    return Require(std::ranges::any_of(_level.CellInfos, matches), "CellInfos",
                   fmt::format("{} at {}", NamesOf(type).at(static_cast<int>(type)), Text(cell)));
}

LessonBoard& LessonBoard::HasEntrance(Cell cell) {
    return Require(std::ranges::count(Entrances(), cell, &game::Entrances::StartIndex) > 0, "WaveInfos[0].entrances",
                   "an entrance at " + Text(cell));
}

LessonBoard& LessonBoard::EntranceAtTop() {
    // Looks at the first entrance alone. On a board with 8 rows, row 8 or the row above it will
    // do.
    return Require(Entrances().front().StartIndex.y >= _level.GridSize.y, "WaveInfos[0].entrances[0].StartIndex",
                   "an entrance at the top");
}

LessonBoard& LessonBoard::FirstWaveOutlasts(float seconds) {
    const float needed = seconds * DurationMargin;
    return Require(LevelRules::ScheduleSeconds(Entrances().front()) >= needed, "WaveInfos[0].entrances[0].SpawnInfos",
                   fmt::format("enemies to keep coming for {} s", needed));
}

LessonBoard& LessonBoard::Drop(const std::vector<Cell>& cells) {
    // Tested cell by cell before TryDrop, so that the error names the occupied cell and a later
    // failure can be put down to a cut route. The list must not be empty, since the message below
    // reads its first cell.
    for (const Cell& cell : cells) Require(IsFree(cell), "", fmt::format("cell {} free for a figure", Text(cell)));
    return Require(TryDrop(cells), "", "an open route with a figure on " + Text(cells.front()));
}

LessonBoard& LessonBoard::RoomFor(int id) {
    // Goes along each row from cell (1, 1). The first fit stays on the board and takes room from
    // later steps.
    for (int row = 1; row <= _level.GridSize.y; ++row) {
        for (int column = 1; column <= _level.GridSize.x; ++column) {
            if (TryDrop(CellsOf(id, {column, row}))) return *this;
        }
    }
    return Require(false, "", fmt::format("room for figure {}", id));
}

LessonBoard& LessonBoard::RouteCrosses(Cell cell) {
    const auto crosses = [&](const game::Entrances& entrance) {
        // Routes are worked out on the current map, so the answer depends on the figures dropped
        // before.
        return std::ranges::count(_map.RouteFrom(entrance.StartIndex), cell) > 0;
    };
    return Require(std::ranges::any_of(Entrances(), crosses), "WaveInfos[0].entrances", "a route over " + Text(cell));
}

std::vector<Vec2i> LessonBoard::CellsOf(int id, Cell start) const {
    // A copy, so that shifting the cells leaves the shared kind untouched. Ids start at 1, and an
    // unknown one makes at() throw.
    std::vector<Cell> cells = _kinds.at(id - 1).Cells;
    for (Cell& cell : cells) cell += start;
    return cells;
}

bool LessonBoard::IsFree(Cell cell) const {
    const auto forbids = [&](const CellInfo& info) {
        return info.pos == cell && (info.CellType == CellType::Gate || info.CellType == CellType::Portal);
    };
    // The board test comes first, so the map is not asked about a cell outside it.
    return LevelMap::IsOnBoard(_level, cell) && !_map.IsBlocked(cell) && !LevelMap::IsCastle(_level, cell) &&
           std::ranges::none_of(_level.CellInfos, forbids) &&
           std::ranges::count(Entrances(), cell, &game::Entrances::StartIndex) == 0;
}

bool LessonBoard::TryDrop(const std::vector<Cell>& cells) {
    if (!std::ranges::all_of(cells, [&](Cell cell) { return IsFree(cell); })) return false;
    // The figure is tried on a copy, and the real map changes only when each entrance still has a
    // route. A refused drop therefore leaves no trace.
    LevelMap after = _map;
    for (const Cell& cell : cells) after.Block(cell);
    for (const game::Entrances& entrance : Entrances()) {
        if (after.RouteFrom(entrance.StartIndex).empty()) return false;
    }
    _map = after;
    return true;
}

}  // namespace playtest
