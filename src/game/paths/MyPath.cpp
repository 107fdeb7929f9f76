/*
 * Sets up the shared path grid and rewrites its cell codes as entrances, the castle and figures
 * change. `Initialize` must size the grid before a cell is marked, since indexing outside it
 * throws. `Mark` then rebuilds the codes from the stored castle cells and registered figures,
 * keeping only the blocked ones.
 */
#include "game/paths/MyPath.h"

#include "game/levels/EnemySpawner.h"

namespace game {

const StaticReset MyPath::_reset(IsInitialized, _sizeX, _sizeY, _path, _figuresOnGrid, IsPortalOnPath, Portal1Pos,
                                 Portal2Pos, _aimIndexes, _pathPoints, _listOfBrics, _figures, _obstaclesOnGrid,
                                 _obstacleRVs, _obstacleRVsGameobjects);

void MyPath::Initialize() {
    const Vec2 board = EnemySpawner::GetBorderSize();
    // The ring adds a cell on each side, so a board of 8 x 10 gives a grid of 10 x 12.
    const Vec2i size = board == Vec2(0) ? Vec2i(12) : Vec2i(board) + 2;
    IsInitialized = true;
    _sizeX = size.x;
    _sizeY = size.y;
    _path = Grid<float>(size, Free);
    _figuresOnGrid = Grid<Ref<Figure>>(size);
    _obstaclesOnGrid = Grid<Ref<Object>>(size);
    IsPortalOnPath.clear();
    Portal1Pos.clear();
    Portal2Pos.clear();
    _aimIndexes.clear();
    _listOfBrics.clear();
    _figures.clear();
    _obstacleRVs.clear();
    _obstacleRVsGameobjects.clear();
}

void MyPath::ClearDatas() {
    IsInitialized = false;
    _magicSquaresStartIndexes.clear();
    _magicSquaresIndexes.clear();
    _figuresInMagicSq.clear();
    _figuresInMagicSqCannons.clear();
}

void MyPath::SetStartAimIndexes(const std::vector<Vec2i>& startIndexes, Vec2i aimIndex) {
    for (const Vec2i& cell : startIndexes) _path[cell] = Entrance;
    _aimIndexes = {aimIndex, aimIndex + Vec2i(0, 1), aimIndex + Vec2i(1, 0), aimIndex + Vec2i(1, 1)};
    for (const Vec2i& cell : _aimIndexes) _path[cell] = CastleCell;
}

// Later marks win: a figure's cell becomes `Covered` even over an entrance. A blocked cell under a
// figure keeps its code, but the figure is still recorded there.
void MyPath::Mark(std::span<const Vec2i> startIndexes, bool withBlocks) {
    for (float& code : _path) code = code == Blocked ? Blocked : Free;
    std::ranges::fill(_figuresOnGrid, Ref<Figure>());
    for (const Vec2i& cell : startIndexes) _path[cell] = Entrance;
    for (const Vec2i& cell : _aimIndexes) _path[cell] = CastleCell;
    if (!withBlocks) return;
    for (const auto& [object, info] : _listOfBrics) {
        for (const Vec2i& offset : *info.Area) {
            const Vec2i cell = info.StartIndex + offset;
            if (_path[cell] != Blocked) _path[cell] = Covered;
            _figuresOnGrid[cell] = info.Figure;
        }
    }
}

// Leaves out the ring: with `_sizeX` = 10, x runs from 1 to 8.
bool MyPath::IsInsideGrid(Vec2i cell) {
    return cell.x >= 1 && cell.x <= _sizeX - 2 && cell.y >= 1 && cell.y <= _sizeY - 2;
}

}  // namespace game
