#pragma once

#include <span>
#include <vector>

#include "engine/core/StaticReset.h"
#include "game/paths/FigureAreaInfo.h"
#include "game/paths/Grid.h"
#include "game/paths/Route.h"

namespace game {

class BrickFigure;
class ObstacleRV;
struct Metal;
enum class CellType;

/// The path grid: a code for each cell of the board and its ring, the figures and obstacles that stand on it, and the
/// routes from the wave's entrances to the castle.
///
/// It outlives the scene. `ClearDatas` before a reload makes the next board build set it up again.
class MyPath {
public:
    /// Cell codes. Above 0 a code is the cost at which the last search reached the cell.
    static constexpr float Entrance = 0;
    static constexpr float Blocked = -1;
    static constexpr float Free = -2;
    static constexpr float Covered = -3;
    static constexpr float CastleCell = -4;
    /// The goal when nothing was reached.
    static inline const Vec2i NoCell{99, 99};

    /// Where the new-cannon booster would build. `brick` is empty when there is no room anywhere.
    struct NewCannonPoint {
        Ref<Figure> figure;
        Ref<BrickFigure> brick;
        int index = -1;  ///< Among the figure's bricks without a cannon.
    };

    static inline bool IsInitialized = false;
    static inline int _sizeX = 50;
    static inline int _sizeY = 50;
    static inline Grid<float> _path;
    static inline Grid<Ref<Figure>> _figuresOnGrid;

    /// One entry for each route. The two points are zero for a route that does not jump.
    static inline std::vector<bool> IsPortalOnPath;
    static inline std::vector<Vec3> Portal1Pos;
    static inline std::vector<Vec3> Portal2Pos;

    // The grid

    static void Initialize();
    static void ClearDatas();
    /// The castle covers 2 x 2 cells from `aimIndex`.
    static void SetStartAimIndexes(const std::vector<Vec2i>& startIndexes, Vec2i aimIndex);
    /// Wipes the costs and marks the entrances, the castle and, `withBlocks`, the figures. Blocked cells stay.
    static void RecalculateBrics(const std::vector<Vec2i>& startIndexes, bool withBlocks) {
        Mark(startIndexes, withBlocks);
    }
    static void RecalculateBrics(Vec2i startIndex, bool withBlocks) { Mark({&startIndex, 1}, withBlocks); }
    static float GetIndexValue(Vec2i cell) { return _path[cell]; }
    static void SetIndex(Vec2i cell, float code) { _path[cell] = code; }
    static void AddBorderBrick(Vec2i cell) { SetIndex(cell, Blocked); }
    /// On the board or its ring.
    static bool IsInside(Vec2i cell) { return _path.Contains(cell); }
    /// On the board proper.
    static bool IsInsideGrid(Vec2i cell);
    static bool IsIndexAvaible(Vec2i cell) { return _path[cell] == Free || _path[cell] == CastleCell; }
    static bool IsIndexAvaibleNotBrick(Vec2i cell) { return GetIndexValue(cell) != Blocked; }
    static bool CanGoIfDiagonal(Vec2i from, Vec2i to);

    // Routes

    /// Recomputes and redraws every route, and fires `OnPathChange`. False when an entrance has none; the stored
    /// routes then mean nothing.
    static bool TryCreatePath(bool withBlocks);
    /// Stores the way from an exit portal to the castle as route `currentPathIndex`.
    static bool TryCreatePathForPortal(Route points, Vec2i startIndex, int currentPathIndex, bool withBlocks);
    static void PortalNewPath(Route points, int index);
    /// Spreads costs from the entrance. A cell keeps the cost of its first visit, so routes are not always the
    /// cheapest.
    static void BFS(Vec2i startIndex);
    /// The reached cell of least cost, among the castle's or the given ones; `NoCell` when there is none.
    static Vec2i GetMinAimIndex(Vec2i startIndex) { return GetMinAimIndex(startIndex, _aimIndexes); }
    static Vec2i GetMinAimIndex(Vec2i startIndex, std::span<const Vec2i> cells);
    static const Route& GetPath(int index) { return _pathPoints.at(index); }
    /// Whether the last search found this route all the way to the castle.
    static bool HasRoute(int index);
    static int PathLength() { return static_cast<int>(_pathPoints.size()); }
    /// Replaces the route's goal by the one of `cells` that is nearest to its next cell.
    static void GetClosestAimPoint(int index, std::span<const Vec2i> cells);

    // Placed figures

    /// Registers the figure and recomputes the routes.
    static void AddBrickToList(Ref<Object> figureObject, FigureAreaInfo info);
    /// Leaves the grid marked for the placement queries. It does not recompute the routes.
    static void RemoveBrickFromList(Ref<Object> figureObject);
    static void RemoveFigureFromList(Ref<Figure> figure);
    static bool IsBrickInList(Ref<Object> figureObject);
    static std::vector<FigureAreaInfo> GetFigures();
    static int FiguresCountOnGrid() { return static_cast<int>(_listOfBrics.size()); }
    /// The figures, placed or on the table, that show a merge hint while this one is dragged.
    static std::vector<Ref<Figure>> GetSameFigure(Ref<Figure> figure);

    /// Reads the codes as they stand: call `RemoveBrickFromList` first. Cutting the routes is allowed.
    static bool CanPlaceBrick(Vec2i start, const std::vector<Vec2i>& area);
    static bool IsInside(Vec2i start, const std::vector<Vec2i>& area);
    /// Whether the area touches a blocked cell.
    static bool IsHammer(Vec2i start, const std::vector<Vec2i>& area);
    /// The figure that `figure` would merge into at that start cell, or empty.
    static Ref<Figure> CanMerge(Vec2i start, Ref<Figure> figure);

    /// The placed figures of any one level, row by row.
    static std::vector<Ref<Figure>> GetLevel1BlocksIndexes(int level);
    /// The template index of a random placed figure of that level, or -1.
    static int GetLevel1BlocksRandomIndex() { return RandomTemplateIndex(1); }
    static int GetLevel2BlocksRandomIndex() { return RandomTemplateIndex(2); }
    static int GetLevel3BlocksRandomIndex() { return RandomTemplateIndex(3); }
    static std::vector<Ref<Figure>> GetLevel2BlocksForTut();
    static NewCannonPoint GetRandomPointForNewCannon();
    static void WriteFiguresNames();

    // Obstacles

    static void AddObstacle(Vec2i cell, Ref<Object> obstacle) { _obstaclesOnGrid[cell] = obstacle; }
    static Ref<Object> GetObstacle(Vec2i cell) { return _obstaclesOnGrid[cell]; }
    static void RemoveObstacle(Vec2i cell) { AddObstacle(cell, nullptr); }
    static bool IsThereObstacle() { return !GetObstacles().empty(); }
    /// The level's obstacle cells that have not been cleared.
    static std::vector<Vec2i> GetObstacles();

    /// Blocks the cells of a group that a video can clear.
    static void AddObstacleRV(std::vector<Vec2i> cells, std::vector<Ref<ObstacleRV>> members);
    /// An unknown group is ignored.
    static void RemoveObstacleRV(int index);
    static const std::vector<std::vector<Ref<ObstacleRV>>>& RVObstacles() { return _obstacleRVsGameobjects; }

    // Special cells

    /// Takes over the special cells of the level being played.
    static void GetCellInfos();
    /// Tells each placed figure which special cell, if any, it stands on.
    static void CheckIsFiguresOnSpecialCells();
    static void ClearSpecialCells();
    static bool HasMechanic(CellType kind) { return MechanicUsage(kind) > 0; }
    static int MechanicUsage(CellType kind);
    /// Whether the wave's routes meet the kind at all, or on exactly `count` cells.
    static bool IsMechanicUsed(CellType kind);
    static bool IsMechanicUsed(CellType kind, int count);
    static bool IsCanonBooster(CellType kind);
    static std::vector<Vec2i> GetMines();
    static void RemoveMine(Vec2i cell);

    // Squares of 3 x 3 covered cells: one entry for each square, filled by whoever detects them.

    static inline std::vector<Vec2i> _magicSquaresStartIndexes;
    static inline std::vector<std::vector<Vec2i>> _magicSquaresIndexes;
    static inline std::vector<std::vector<Ref<Figure>>> _figuresInMagicSq;
    static inline std::vector<std::vector<Ref<Figure>>> _figuresInMagicSqCannons;
    static std::vector<Metal> _particlesInMagicSq;

    /// Hides the effect of every square that the figure is part of.
    static void IsFigureInMagicSquarePar(Ref<Figure> figure);
    static bool IsFigureInMagicSquare(Ref<Figure> figure);
    static void ParticlesInMagicSquare();

private:
    struct Registration {
        Ref<Object> object;
        FigureAreaInfo info;
    };

    static void Mark(std::span<const Vec2i> startIndexes, bool withBlocks);
    static bool JumpThroughPortal(int index);
    static int RandomTemplateIndex(int level);

    static inline std::vector<Vec2i> _aimIndexes;
    static inline std::vector<Vec2i> _queueIndex;
    static inline std::vector<Route> _pathPoints;
    static inline std::vector<Registration> _listOfBrics;
    static inline std::vector<Ref<Figure>> _figures;
    static inline Grid<Ref<Object>> _obstaclesOnGrid;
    static inline std::vector<std::vector<Vec2i>> _obstacleRVs;
    static inline std::vector<std::vector<Ref<ObstacleRV>>> _obstacleRVsGameobjects;
    static const StaticReset _reset;
};

}  // namespace game
