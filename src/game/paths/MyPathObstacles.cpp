/*
 * Keeps obstacle groups in two lists with matching positions, one for cells and one for objects,
 * and marks or frees those cells on the path grid. Removing a group rebuilds the routes, adding
 * one does not.
 */
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/ObstacleRV.h"

namespace game {

std::vector<Vec2i> MyPath::GetObstacles() {
    std::vector<Vec2i> cells = EnemySpawner::GetObstacles();
    std::erase_if(cells, [](Vec2i cell) { return !GetObstacle(cell); });
    return cells;
}

void MyPath::AddObstacleRV(std::vector<Vec2i> cells, std::vector<Ref<ObstacleRV>> members) {
    for (const Vec2i& cell : cells) SetIndex(cell, Blocked);
    _obstacleRVs.push_back(std::move(cells));
    _obstacleRVsGameobjects.push_back(std::move(members));
}

void MyPath::RemoveObstacleRV(int index) {
    const auto members = std::ranges::find_if(_obstacleRVsGameobjects,
                                              [index](const auto& group) { return group.at(0)->Index() == index; });
    if (members == _obstacleRVsGameobjects.end()) return;
    // The position found among the objects is also that of the cells, so both lists must be added
    // to and erased from together.
    const auto cells = _obstacleRVs.begin() + (members - _obstacleRVsGameobjects.begin());
    for (const Ref<ObstacleRV>& member : *members) member->Destroy();
    for (const Vec2i& cell : *cells) SetIndex(cell, Free);
    _obstacleRVsGameobjects.erase(members);
    _obstacleRVs.erase(cells);
    TryCreatePath(true);
}

}  // namespace game
