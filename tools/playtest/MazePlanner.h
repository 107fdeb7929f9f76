#pragma once

#include <optional>
#include <vector>

#include "game/levels/LevelMap.h"

namespace playtest {

/// Judges boards the way a thoughtful player does: by how much fire the enemies must walk through, from every door that
/// the board shows. It knows nothing of the waves or of the figures to come.
class MazePlanner {
public:
    using Cells = std::vector<engine::Vec2i>;

    struct Piece {
        Cells cells;  ///< The first one carries the tower.
        int level = 1;
    };

    struct Choice {
        engine::Vec2i start;
        float score;
    };

    /// `entrances` are those that are open now or announced.
    MazePlanner(const game::LevelInfo& level, Cells entrances, std::vector<Piece> pieces);

    /// Negative when a route is cut.
    float Score() const { return ScoreOf(_routes, nullptr); }
    /// Where a piece, whose cells are relative to its start cell, does the most good without cutting a route.
    std::optional<Choice> BestPlace(const Piece& shape) const;
    /// The first place at which it fits without changing a route; failing that, any that cuts none.
    std::optional<engine::Vec2i> IdlePlace(const Piece& shape) const;
    /// Whether the routes would have to change for it.
    bool IsInTheWay(const Cells& cells) const;

private:
    using Routes = std::vector<Cells>;

    Routes FindRoutes(const game::LevelMap& map) const;
    std::optional<Piece> Fit(const Piece& shape, engine::Vec2i start) const;
    float ScoreWith(const Piece& added) const;
    float ScoreOf(const Routes& routes, const Piece* added) const;
    float FireAlong(const Cells& route, const Piece& piece) const;
    float TrapFactor(const Cells& route) const;

    const game::LevelInfo& _level;
    Cells _entrances;
    std::vector<Piece> _pieces;
    game::LevelMap _map;
    Routes _routes;
};

}  // namespace playtest
