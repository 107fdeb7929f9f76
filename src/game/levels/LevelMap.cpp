/*
 * Works out the route from an entrance to the castle for one wave. The constructor marks blocked
 * cells on a grid that has a rim one cell wide around the board. `CostsFrom` spreads costs
 * outwards from a start, `Walk` follows them back from the cheapest goal, and `RouteFrom` joins
 * two walks when a portal lies on the way.
 */
#include "game/levels/LevelMap.h"

#include <deque>
#include <span>

namespace game {
namespace {

// The order matters: straight steps come first, so `Walk` prefers them in a tie, and `LeadInOf`
// uses just the first four.
const Vec2i Directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

float CostOf(Vec2i step) {
    return step.x != 0 && step.y != 0 ? 1.4f : 1.0f;
}

}  // namespace

LevelMap::LevelMap(const LevelInfo& level, int wave) : _size(level.GridSize), _blocked(_size + 2, true) {
    for (int row = 1; row <= _size.y; ++row) {
        for (int column = 1; column <= _size.x; ++column) _blocked[{column, row}] = false;
    }
    for (const Vec2i& cell : level.Obstacles) Block(cell);
    for (const CellInfo& cell : level.CellInfos) {
        if (cell.CellType == CellType::EnemyCannon) Block(cell.pos);
        if (cell.CellType == CellType::Portal) _portals.push_back(cell.pos);
        if (cell.CellType == CellType::Gate) {
            // A gate at (4, 5) blocks (3, 5) and (5, 5), which leaves the way along its column.
            Block(cell.pos + Vec2i(1, 0));
            Block(cell.pos - Vec2i(1, 0));
        }
    }
    // Opened last, so that nothing blocked above closes an entrance on the rim. `wave` is an index
    // from 0.
    for (const Entrances& entrance : level.WaveInfos.at(wave).entrances) {
        if (IsOnRim(level, entrance.StartIndex)) _blocked[entrance.StartIndex] = false;
    }
    for (const Vec2i& offset : {Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1)}) {
        _castle.push_back(level.AimIndex + offset);
    }
}

bool LevelMap::IsOnBoard(const LevelInfo& level, Vec2i cell) {
    const Vec2i size(level.GridSize);
    return cell.x >= 1 && cell.y >= 1 && cell.x <= size.x && cell.y <= size.y;
}

bool LevelMap::IsOnRim(const LevelInfo& level, Vec2i cell) {
    const Vec2i size(level.GridSize);
    return ((cell.x == 0 || cell.x == size.x + 1) && IsOnBoard(level, {1, cell.y})) ||
           ((cell.y == 0 || cell.y == size.y + 1) && IsOnBoard(level, {cell.x, 1}));
}

bool LevelMap::IsCastle(const LevelInfo& level, Vec2i cell) {
    const Vec2i offset = cell - level.AimIndex;
    return offset.x >= 0 && offset.y >= 0 && offset.x <= 1 && offset.y <= 1;
}

Grid<float> LevelMap::CostsFrom(Vec2i start) const {
    Grid<float> costs(_size + 2, -1);
    const auto isOpen = [&](Vec2i cell) { return costs.Contains(cell) && !IsBlocked(cell) && costs[cell] < 0; };
    costs[start] = 0;
    for (std::deque queue{start}; !queue.empty(); queue.pop_front()) {
        const Vec2i from = queue.front();
        // Diagonals go first. A diagonal needs both cells beside it open and still without a cost,
        // and the straight steps would give them one.
        for (int i = std::size(Directions) - 1; i >= 0; --i) {
            const Vec2i to = from + Directions[i];
            const bool straight = to.x == from.x || to.y == from.y;
            if (!isOpen(to) || !(straight || (isOpen({from.x, to.y}) && isOpen({to.x, from.y})))) continue;
            costs[to] = costs[from] + CostOf(Directions[i]);
            queue.push_back(to);
        }
    }
    return costs;
}

std::vector<Vec2i> LevelMap::Walk(Vec2i start, const std::vector<Vec2i>& goals) const {
    const Grid<float> costs = CostsFrom(start);
    std::vector<Vec2i> reached = goals;
    // Drops goals that were not reached (-1) and the start itself (0).
    std::erase_if(reached, [&](Vec2i goal) { return costs[goal] <= 0; });
    if (reached.empty()) return {};

    std::vector route{std::ranges::min(
        reached, {}, [&](Vec2i goal) { return std::pair(costs[goal], glm::length(Vec2(goal - start))); })};
    while (route.back() != start) {
        const Vec2i cell = route.back();
        // Costs are sums of 1 and 1.4, so different ones lie at least 0.2 apart and the 0.05
        // absorbs only rounding. From 2.4, a straight neighbour at 1.4 is taken before a diagonal
        // one at 1.
        route.push_back(cell + *std::ranges::find_if(Directions, [&](Vec2i step) {
                            const Vec2i before = cell + step;
                            return costs.Contains(before) && costs[before] >= 0 &&
                                   std::abs(costs[cell] - CostOf(step) - costs[before]) <= 0.05f;
                        }));
    }
    std::ranges::reverse(route);
    return route;
}

std::vector<Vec2i> LevelMap::RouteFrom(Vec2i entrance) const {
    std::vector<Vec2i> route = Walk(entrance, _castle);
    // Portals become goals only if the castle cannot be walked to, but one that lies on the direct
    // way is used all the same.
    if (route.empty()) route = Walk(entrance, _portals);
    const auto entry = std::ranges::find_first_of(route, _portals);
    if (entry == route.end()) return route;

    const std::vector<Vec2i> onward = Walk(*entry == _portals.front() ? _portals.back() : _portals.front(), _castle);
    if (onward.empty()) return {};
    // Both portals stay in the route as consecutive cells, the one entered and then the one left.
    route.erase(entry + 1, route.end());
    route.insert(route.end(), onward.begin(), onward.end());
    return route;
}

Vec2i LevelMap::LeadInOf(Vec2i entrance) const {
    // Twice the offset from the centre, which avoids halves. On a 10 x 10 board (0, 5) gives (-11,
    // -1), the step (-1, 0) lengthens that most, and the result is (-5, 5).
    const Vec2 fromCenter(2 * entrance - _size - 1);
    const Vec2i outwards = std::ranges::max(std::span(Directions).first(4), {},
                                            [&](Vec2i step) { return glm::length(fromCenter + Vec2(step)); });
    return entrance + outwards * Vec2i(5, 7);
}

}  // namespace game
