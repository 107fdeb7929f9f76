/*
 * Rates a board by the fire that enemies meet on their way, and searches for the place where a new
 * piece helps most. The constructor blocks the cells of the standing pieces and finds a route from
 * each entrance. BestPlace and IdlePlace then go over the start cells: Fit turns a shape into
 * board cells or refuses it, and ScoreWith rates the result. The planner's own map and routes stay
 * unchanged during a search.
 */
#include "playtest/MazePlanner.h"

namespace playtest {
namespace {

using namespace game;

/// A player's feel for the towers: their strength by level, and their reach in cells.
constexpr std::array Strength{1.0f, 2.4f, 5.7f, 13.5f, 30.0f};
// Its square is just over 6, so a cell two across and one up (5) is in reach, while two across and
// two up (8) is not.
constexpr float Reach = 2.45f;

bool Contains(const MazePlanner::Cells& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// These cells strengthen a figure that stands on them, so Fit allows building there and TrapFactor
// leaves them out.
bool ArmsCannons(const CellInfo& cell) {
    return cell.CellType == CellType::Fire || cell.CellType == CellType::Freeze || cell.CellType == CellType::Poison;
}

}  // namespace

MazePlanner::MazePlanner(const LevelInfo& level, Cells entrances, std::vector<Piece> pieces)
    : _level(level), _entrances(std::move(entrances)), _pieces(std::move(pieces)), _map(level) {
    // Standing pieces are given in board cells, unlike the shapes to be placed. They must all be
    // blocked before the routes are searched.
    for (const Piece& piece : _pieces) {
        for (const Vec2i& cell : piece.cells) _map.Block(cell);
    }
    _routes = FindRoutes(_map);
}

MazePlanner::Routes MazePlanner::FindRoutes(const LevelMap& map) const {
    Routes routes;
    for (const Vec2i& entrance : _entrances) {
        // One cut route empties the whole result, which ScoreOf turns into -1.
        if (routes.emplace_back(map.RouteFrom(entrance)).empty()) return {};
    }
    return routes;
}

std::optional<MazePlanner::Piece> MazePlanner::Fit(const Piece& shape, Vec2i start) const {
    Piece piece = shape;
    for (Vec2i& cell : piece.cells) {
        cell += start;
        if (!LevelMap::IsOnBoard(_level, cell) || _map.IsBlocked(cell)) return std::nullopt;
        if (LevelMap::IsCastle(_level, cell) || Contains(_entrances, cell)) return std::nullopt;
        // Traps, gates and portals are for walking over.
        const auto special = std::ranges::find(_level.CellInfos, cell, &CellInfo::pos);
        if (special != _level.CellInfos.end() && !ArmsCannons(*special)) return std::nullopt;
    }
    return piece;
}

bool MazePlanner::IsInTheWay(const Cells& cells) const {
    for (const Cells& route : _routes) {
        // For a step from (3, 4) to (4, 5), the cells (3, 5) and (4, 4) count too. On a straight
        // step these two are the ends of the step itself.
        for (std::size_t i = 1; i < route.size(); ++i) {
            const Vec2i &from = route[i - 1], &to = route[i];
            // A diagonal step needs the two cells beside it too.
            if (Contains(cells, to) || Contains(cells, {from.x, to.y}) || Contains(cells, {to.x, from.y})) return true;
        }
    }
    return false;
}

float MazePlanner::ScoreWith(const Piece& added) const {
    // A piece beside the routes leaves them as they are, which saves a new search.
    if (!IsInTheWay(added.cells)) return ScoreOf(_routes, &added);
    LevelMap map = _map;
    for (const Vec2i& cell : added.cells) map.Block(cell);
    return ScoreOf(FindRoutes(map), &added);
}

// The harmonic mean, since the weakest front decides the wave.
float MazePlanner::ScoreOf(const Routes& routes, const Piece* added) const {
    if (routes.empty()) return -1;
    float weakness = 0;
    for (const Cells& route : routes) {
        // Length counts a little by itself: it is where later towers will stand.
        float fire = 0.5f * static_cast<float>(route.size()) + (added ? FireAlong(route, *added) : 0);
        for (const Piece& piece : _pieces) fire += FireAlong(route, piece);
        // Routes worth 10 and 30 give 2 / (1/10 + 1/30) = 15, not the 20 of a plain mean. The
        // divisor stays above zero, because a route here has at least one cell.
        weakness += 1 / (fire * TrapFactor(route));
    }
    return static_cast<float>(routes.size()) / weakness;
}

float MazePlanner::FireAlong(const Cells& route, const Piece& piece) const {
    float cellsInReach = 0;
    for (const Vec2i& cell : route) {
        // Distance is measured from the first cell, which carries the tower.
        const Vec2i offset = cell - piece.cells.front();
        if (static_cast<float>(offset.x * offset.x + offset.y * offset.y) <= Reach * Reach) ++cellsInReach;
    }
    const bool armed = std::ranges::any_of(
        _level.CellInfos, [&](const CellInfo& cell) { return ArmsCannons(cell) && Contains(piece.cells, cell.pos); });
    // Six route cells in reach of a level 2 piece give 6 x 2.4 = 14.4, or 6 x 3.9 = 23.4 when one
    // of its cells lies on an arming cell. Levels run from 1 to 5.
    return cellsInReach * (Strength.at(piece.level - 1) + (armed ? 1.5f : 0));
}

float MazePlanner::TrapFactor(const Cells& route) const {
    float factor = 1;
    for (const CellInfo& cell : _level.CellInfos) {
        if (ArmsCannons(cell) || cell.CellType == CellType::Portal || !Contains(route, cell.pos)) continue;
        const bool multipliesEnemies = cell.CellType == CellType::Gate && cell.amountGate > 0;
        // A route over one multiplying gate and one mine gets 0.6 x 1.1 = 0.66.
        factor *= multipliesEnemies ? 0.6f : 1.1f;
    }
    return factor;
}

std::optional<MazePlanner::Choice> MazePlanner::BestPlace(const Piece& shape) const {
    std::optional<Choice> best;
    for (Vec2i start{1, 1}; start.y <= _level.GridSize.y; ++start.y) {
        for (start.x = 1; start.x <= _level.GridSize.x; ++start.x) {
            const std::optional<Piece> piece = Fit(shape, start);
            const float score = piece ? ScoreWith(*piece) : -1;
            // Starting from 0 keeps out places that do not fit or cut a route, both rated -1. On
            // equal scores the earlier place stays.
            if (score > (best ? best->score : 0)) best = {start, score};
        }
    }
    return best;
}

std::optional<Vec2i> MazePlanner::IdlePlace(const Piece& shape) const {
    for (Vec2i start{1, 1}; start.y <= _level.GridSize.y; ++start.y) {
        for (start.x = 1; start.x <= _level.GridSize.x; ++start.x) {
            const std::optional<Piece> piece = Fit(shape, start);
            if (piece && !IsInTheWay(piece->cells)) return start;
        }
    }
    // No place leaves the routes alone, so the best one that changes them is taken, if there is
    // one.
    const std::optional<Choice> any = BestPlace(shape);
    return any ? std::optional(any->start) : std::nullopt;
}

}  // namespace playtest
