#pragma once

#include "game/levels/LevelInfo.h"
#include "game/paths/Grid.h"

namespace game {

/// The board that a level record describes, for checking the record without playing it.
/// Every cell that the record names must lie on the board, or on the ring for an entrance.
class LevelMap {
public:
    /// As it stands in the wave of that index, whose entrances are gaps in the ring.
    explicit LevelMap(const LevelInfo& level, int wave = 0);

    static bool IsOnBoard(const LevelInfo& level, Vec2i cell);
    /// On the ring of cells around the board, but not on one of its corners.
    static bool IsOnRim(const LevelInfo& level, Vec2i cell);
    static bool IsCastle(const LevelInfo& level, Vec2i cell);

    /// An obstacle, an enemy cannon, a gate's flank, or whatever `Block` added.
    bool IsBlocked(Vec2i cell) const { return _blocked[cell]; }
    void Block(Vec2i cell) { _blocked[cell] = true; }

    /// The cells from the entrance to the castle that `MyPath` would choose; empty when there is no way.
    std::vector<Vec2i> RouteFrom(Vec2i entrance) const;
    /// Where the route's line starts, beyond the entrance.
    Vec2i LeadInOf(Vec2i entrance) const;

private:
    /// Negative for a cell that is not reached.
    Grid<float> CostsFrom(Vec2i start) const;
    /// To the cheapest of the goals, or empty.
    std::vector<Vec2i> Walk(Vec2i start, const std::vector<Vec2i>& goals) const;

    Vec2i _size;
    Grid<char> _blocked;
    std::vector<Vec2i> _castle;
    std::vector<Vec2i> _portals;
};

}  // namespace game
