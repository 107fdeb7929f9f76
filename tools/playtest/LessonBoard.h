#pragma once

#include <limits>

#include "content/templates/FigureKinds.h"
#include "game/levels/LevelMap.h"

namespace playtest {

/// Walks through a lesson on paper, on the first wave of a level that is sound by itself. Each step throws an
/// `AssetError` when the level does not allow it; dropped figures stay on the board.
class LessonBoard {
public:
    using Cell = engine::Vec2i;

    LessonBoard(const game::LevelInfo& level, std::string file, const std::vector<content::FigureKind>& kinds)
        : _level(level), _file(std::move(file)), _kinds(kinds), _map(level) {}

    LessonBoard& Size(Cell size);
    LessonBoard& SizeAtLeast(Cell size);
    LessonBoard& Waves(int fewest, int most = std::numeric_limits<int>::max());
    LessonBoard& CastleWithin(Cell lowest, Cell highest);
    LessonBoard& Has(game::CellType type, Cell cell);
    LessonBoard& HasEntrance(Cell cell);
    LessonBoard& EntranceAtTop();
    /// With a margin, because the difficulty model may thin the wave out.
    LessonBoard& FirstWaveOutlasts(float seconds);

    /// The cells must be free, and every route must stay open.
    LessonBoard& Drop(const std::vector<Cell>& cells);
    LessonBoard& DropFigure(int id, Cell start) { return Drop(CellsOf(id, start)); }
    /// Drops the figure, unturned, on the first place that allows it.
    LessonBoard& RoomFor(int id);
    LessonBoard& RouteCrosses(Cell cell);

private:
    LessonBoard& Require(bool holds, const std::string& field, const std::string& need);
    const std::vector<game::Entrances>& Entrances() const { return _level.WaveInfos.front().entrances; }
    std::vector<Cell> CellsOf(int id, Cell start) const;
    bool IsFree(Cell cell) const;
    bool TryDrop(const std::vector<Cell>& cells);

    const game::LevelInfo& _level;
    std::string _file;
    const std::vector<content::FigureKind>& _kinds;
    game::LevelMap _map;
};

}  // namespace playtest
