#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/figures/CanonData.h"
#include "game/figures/FigureType.h"
#include "game/towers/AttackModule.h"

namespace game {

/// What a table figure waits for before the player may take it.
struct TableLock {
    enum class Kind { Coins = 1, Video = 2 };

    Kind Type = Kind::Coins;
    /// The coins that the figure costs, if it has been given a price. A figure keeps its price when its coin lock
    /// turns into a video lock.
    std::optional<int> Price;
};

/// One stored figure. A table figure has only its `ID`, `Level`, `Lock` and `RewardSlot`.
struct FigureData {
    int ID = 0;
    Vec2i StartPoint{0};
    int Rotation = 0;  ///< Degrees.
    FigureType Type{};
    int Level = 0;
    Vec3 Position{0};      ///< Of its start cell.
    Vec3 GridPosition{0};  ///< Of its object, which may have been in mid-air.
    int AttackModuleBrickID = 0;
    game::AttackModuleType AttackModuleType{};
    std::vector<CanonData> AdditionalCannons;
    /// Of a locked table figure. Written only then, so that a record without one reads as before.
    std::optional<TableLock> Lock;
    /// The reward slot, from 0, of a table figure that a rewarded reroll dealt there. Written only for one.
    std::optional<int> RewardSlot;
};

/// What is needed to rebuild a level between two waves. In its coins-only form it holds just `Level`, `CoinsOfLevel`
/// and `GameVersion`. The field names are the stored keys.
struct Saving {
    static constexpr char Key[] = "previous_game";
    /// The bytes of a record's text beyond which it is refused before it is read, as no play writes one so long: a
    /// figure on each of the 12 x 14 cells of the largest board, each with a lock, a reward slot and a tower on each of
    /// the 16 bricks of the largest figure, seven more on the table and the reward slots, every cell an obstacle that
    /// was smashed and a few hundred prices, with every number at its widest, come to 210 KB. Reading one of this
    /// length takes some 30 ms.
    static constexpr std::size_t LongestText = 512 * 1024;
    /// The `Wave` of a coins-only record.
    static constexpr int CoinsOnly = -1;
    /// The `Health` of a record that must not be resumed.
    static constexpr int Unusable = -1;

    Saving() = default;
    Saving(int wave, int coinsOfLevel) : Wave(wave), CoinsOfLevel(coinsOfLevel) {}

    /// An absent key leaves its field at zero. Throws for a text that is no such record.
    static Saving FromJson(const std::string& text);
    std::string ToJson() const;

    int Health = 0;
    int Wave = 0;  ///< The one to play next, from 1.
    int Level = 0;
    int SpawnCost = 0;
    bool SpeedUp = false;  ///< Never restored.
    int RevivedCount = 0;
    int PurchasedBlocks = 0;
    int RvBlocks = 0;
    int ContainerIndex = 0;
    int CurrentCoins = 0;
    int CoinsOfLevel = 0;  ///< The balance that the level started with.
    int CurrentCoinReward = 0;
    std::string GameVersion;
    int CoinsSpent = 0;
    int MissionStartTime = 0;  ///< Always 0.
    int ItemCost = 0;
    std::vector<int> UsedCosts;
    std::vector<int> CurrentCosts;
    float Difficulty = 0;
    float LevelDecrease = 0;
    float WaveIncrease = 0;
    float WinStreak = 0;
    bool HasRevived = false;
    bool HadWinStreak = false;
    int LastNextItemIndex = 0;
    int LastNextItemLevel = 0;
    int CurrentLevelCalculator = 0;
    bool Is2NdLevelSpawned = false;
    bool Is3RdLevelSpawned = false;
    std::vector<FigureData> Figures;
    std::vector<FigureData> TableFigures;  ///< Only after a revive.
    std::vector<Vec2i> RemovedObstacles;   ///< Smashed by a hammer.
};

}  // namespace game
