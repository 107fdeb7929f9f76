#pragma once

#include "game/board/CellType.h"
#include "game/enemies/EnemyType.h"
#include "game/levels/FigurePrefabType.h"
#include "services/Prelude.h"

/// The tree of plain records that describes a level. In play it is shared and never changes.
/// Cells are (column, row), from (1, 1) at the near left corner of the board.

namespace game {

struct EnemyTypeAndAmountInfo {
    EnemyType Type{};
    int Amount = 0;  ///< Before the difficulty model scales it.
};

/// A group of enemies. Times are seconds of game time.
struct EnemySpawnInfo {
    std::vector<EnemyTypeAndAmountInfo> EnemyInfos;
    float SpawnRate = 0;        ///< Between two enemies.
    float DelayBeforeNext = 0;  ///< Before the entrance's next group.
};

struct Entrances {
    Vec2i StartIndex{0};
    std::vector<EnemySpawnInfo> SpawnInfos;  ///< One after another.
};

struct WaveInfo {
    float CoinsAmount = 100;
    std::vector<Entrances> entrances;
};

struct EnemyCannonInfo {
    game::EnemyType EnemyType{};
    int EnemyAmount = 0;
};

/// A special cell.
struct CellInfo {
    game::CellType CellType{};
    float amountGate = 0;  ///< For a gate.
    Vec2i pos{0};
    std::vector<EnemyCannonInfo> enemyInfos;  ///< What an enemy cannon launches, in order.
};

/// One set of figures for the table.
struct FigureContainer {
    std::vector<Ref<Object>> figures;           ///< Not used in play, and not in level files.
    std::vector<FigurePrefabType> figuresType;  ///< In slot order.
};

struct LevelInfo {
    /// What a `GridSize` of zero stands for.
    static inline const Vec2 DefaultGridSize{10, 10};

    bool IsHardLevel = false;
    bool IsBonusLevel = false;
    bool StepByStepLesson = false;  ///< On level 3: the long lesson takes the place of the usual ones.
    int WinCoinsAmount = 0;
    int LoseCoinsAmount = 0;
    Vec2i AimIndex{0};  ///< The castle covers 2 x 2 cells from here.
    Vec2 GridSize{0};   ///< Columns and rows.
    std::vector<CellInfo> CellInfos;
    std::vector<Vec2i> Obstacles;
    std::vector<FigureContainer> Figures;
    std::vector<FigurePrefabType> FiguresPool;
    std::vector<WaveInfo> WaveInfos;
};

class Enemy;
class Figure;

/// The scene's entries that say which template makes which kind. A kind appears once in a list.
struct EnemyInfo {
    game::EnemyType EnemyType{};
    Template<Enemy> Prefab;
};

struct FigureInfo {
    game::FigurePrefabType FigurePrefabType{};
    Template<Figure> Prefab;
};

}  // namespace game
