/*
 * Finds a route from each entrance by flooding the grid with step costs, picking the cheapest goal
 * cell and walking the costs back down. Routes are therefore stored goal first, with the lead-in
 * point last. The costs live in one shared grid, so a route has to be walked back before the next
 * search starts. Once the entrances have their routes, those that step on a portal are searched
 * again from the other portal and the two parts are joined.
 */
#include "game/board/BorderManager.h"
#include "game/board/Utils.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/PathDrawer.h"
#include "game/paths/PortalList.h"

namespace game {
namespace {

/// The four straight directions, then the four diagonals. The order decides between routes of equal cost, and the
/// levels are designed around it.
constexpr int Directions = 8;
constexpr int StraightDirections = 4;
constexpr int _dirX[Directions] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int _dirY[Directions] = {0, 1, 0, -1, 1, 1, -1, -1};

// Sums of 1.4 are inexact in floats. The slack absorbs that and stays far below the 0.4 between a
// straight and a diagonal step.
constexpr float CostTolerance = 0.05f;
constexpr int MaxWalkSteps = 1000;
/// Cells from the entrance to the lead-in point, across columns and along rows.
const Vec2i LeadInReach(5, 7);

Vec2i StepOf(int direction) {
    return {_dirX[direction], _dirY[direction]};
}

float CostOf(int direction) {
    return direction < StraightDirections ? 1.0f : 1.4f;
}

/// The first neighbour that is cheaper by exactly one step. Only costs count here, so it may cut a corner.
std::optional<Vec2i> StepBack(Vec2i cell) {
    const float cost = MyPath::GetIndexValue(cell);
    for (int direction = 0; direction < Directions; ++direction) {
        const Vec2i next = cell + StepOf(direction);
        if (!MyPath::IsInside(next)) continue;
        const float nextCost = MyPath::GetIndexValue(next);
        // From a cost of 3.8, a straight neighbour at 2.8 or a diagonal one at 2.4 fits, and the
        // straight ones are tried first. Cells with negative values are not followed.
        if (nextCost >= 0 && std::abs(cost - CostOf(direction) - nextCost) <= CostTolerance) return next;
    }
    return std::nullopt;
}

Vec2i LeadIn(Vec2i entrance) {
    const Vec3 center = BorderManager::CenterPoint();
    const Vec3 point = Utils::PathToWorldPoint(entrance);
    float farthest = 0;
    Vec2i outwards(0);
    for (int direction = 0; direction < StraightDirections; ++direction) {
        const float distance = Distance(center, point + Utils::ToVector3XZ(StepOf(direction)));
        if (distance > farthest) {
            farthest = distance;
            outwards = StepOf(direction);
        }
    }
    // If the entrance is (0, 4) and the way outwards is towards negative x, this gives (-5, 4), a
    // point off the grid.
    return entrance + LeadInReach * outwards;
}

/// Appends the goal, the way back to where the last search began, and the lead-in point.
void WalkBack(Vec2i goal, Route& route) {
    route.reserve(MyPath::_sizeX + MyPath::_sizeY);
    route.push_back(goal);
    for (int steps = 0; steps < MaxWalkSteps && MyPath::GetIndexValue(route.back()) > 0; ++steps) {
        const std::optional<Vec2i> next = StepBack(route.back());
        if (!next) break;
        route.push_back(*next);
    }
    route.push_back(LeadIn(route.back()));
}

bool ReportNoRoute() {
    EventsManager::FireOnPathChange(false);
    PathDrawer::DisablePath();
    return false;
}

}  // namespace

bool MyPath::CanGoIfDiagonal(Vec2i from, Vec2i to) {
    // Going from (2, 2) to (3, 3) needs both (2, 3) and (3, 2) available, so the flood does not
    // squeeze between corners.
    return from.x == to.x || from.y == to.y || (IsIndexAvaible({from.x, to.y}) && IsIndexAvaible({to.x, from.y}));
}

// Flattened because the small cell tests, as calls, cost a good part of the search.
[[gnu::flatten]] void MyPath::BFS(Vec2i startIndex) {
    if (_path[startIndex] < 0) return;
    _queueIndex.assign(1, startIndex);
    // Uses an index because the queue grows inside the loop, which could invalidate iterators.
    for (std::size_t front = 0; front < _queueIndex.size(); ++front) {
        const Vec2i cell = _queueIndex[front];
        const float cost = _path[cell];
#pragma GCC unroll 8
        for (int direction = Directions - 1; direction >= 0; --direction) {
            const Vec2i next = cell + StepOf(direction);
            if (!IsInside(next) || !IsIndexAvaible(next) || !CanGoIfDiagonal(cell, next)) continue;
            _path[next] = cost + CostOf(direction);
            _queueIndex.push_back(next);
        }
    }
    _queueIndex.clear();
}

Vec2i MyPath::GetMinAimIndex(Vec2i startIndex, std::span<const Vec2i> cells) {
    const Vec3 start = Utils::PathToWorldPoint(startIndex);
    float bestCost = 9999;
    float bestDistance = 99999;
    Vec2i best = NoCell;
    for (const Vec2i& cell : cells) {
        const float cost = _path[cell];
        if (cost <= 0 || cost > bestCost) continue;
        const float distance = Distance(Utils::PathToWorldPoint(cell), start);
        // On equal cost the cell nearer to the start wins. With costs 6, 5, 5 and distances 3, 8,
        // 4 the third cell is chosen.
        if (cost == bestCost && distance >= bestDistance) continue;
        bestCost = cost;
        bestDistance = distance;
        best = cell;
    }
    return best;
}

bool MyPath::TryCreatePath(bool withBlocks) {
    IsPortalOnPath.clear();
    _pathPoints.clear();
    for (const Vec2i& entrance : EnemySpawner::GetStartIndexes()) {
        RecalculateBrics(entrance, withBlocks);
        BFS(entrance);
        Vec2i goal = GetMinAimIndex(entrance);
        if (goal == NoCell && PortalList::HasPair()) goal = GetMinAimIndex(entrance, PortalList::portal);
        // Routes found for earlier entrances stay stored, so after a failure there may be fewer
        // routes than entrances.
        if (goal == NoCell) return ReportNoRoute();
        WalkBack(goal, _pathPoints.emplace_back());
        IsPortalOnPath.push_back(false);
    }
    for (int index = 0; index < PathLength(); ++index) {
        if (!JumpThroughPortal(index)) return false;
    }
    EventsManager::FireOnPathChange(true);
    PathDrawer::DrawPath(_pathPoints);
    return true;
}

/// Reroutes from the first portal that the route steps on, if any. False when the other portal leads nowhere.
bool MyPath::JumpThroughPortal(int index) {
    const Route& route = _pathPoints[index];
    const auto entry = std::find_if(route.rbegin(), route.rend(), PortalList::IsPortal);
    if (entry == route.rend()) return true;
    // A copy, since the search below replaces the route it is taken from. For goal, A, P, B,
    // entrance with a portal at P, `entry.base()` points at B, one back is P, and the tail is P,
    // B, entrance.
    const Route tail(std::prev(entry.base()), route.end());
    if (!TryCreatePathForPortal({}, PortalList::SecondPortal(tail.front()), index, true)) return false;

    Route joined = GetPath(index);
    // The new part ends in its own lead-in point, which is dropped, leaving the second portal S
    // last. Adding S and P and then the tail from P gives S, S, P, P; the drawing code recognises
    // the jump by these doubled cells.
    joined.pop_back();
    joined.insert(joined.end(), {joined.back(), tail.front()});
    joined.insert(joined.end(), tail.begin(), tail.end());
    PortalNewPath(std::move(joined), index);
    return true;
}

bool MyPath::TryCreatePathForPortal(Route points, Vec2i startIndex, int currentPathIndex, bool withBlocks) {
    RecalculateBrics(startIndex, withBlocks);
    BFS(startIndex);
    const Vec2i goal = GetMinAimIndex(startIndex);
    if (goal == NoCell) return ReportNoRoute();
    WalkBack(goal, points);
    PortalNewPath(std::move(points), currentPathIndex);
    EventsManager::FireOnPathChange(true);
    return true;
}

bool MyPath::HasRoute(int index) {
    return index < PathLength() && !GetPath(index).empty() && std::ranges::count(_aimIndexes, GetPath(index)[0]) > 0;
}

void MyPath::PortalNewPath(Route points, int index) {
    _pathPoints.at(index) = std::move(points);
    IsPortalOnPath.at(index) = true;
}

void MyPath::GetClosestAimPoint(int index, std::span<const Vec2i> cells) {
    if (cells.empty()) return;
    Route& route = _pathPoints.at(index);
    const Vec2 next = route.at(1);
    route.front() = std::ranges::min(cells, {}, [next](Vec2i cell) { return glm::distance(Vec2(cell), next); });
}

}  // namespace game
