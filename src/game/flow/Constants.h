#pragma once

namespace game {

/// The stored loss counters, and the numbers that the rules are built on. Times are in seconds.
class Constants {
public:
    /// Losses on the level of the last loss.
    static int LoseCount();
    static void SetLoseCount(int value);
    /// The level of the last loss.
    static int LastLevel();
    static void SetLastLevel(int value);
    static int DifficultyLevel();
    static void SetDifficultyLevel(int value);
    static int FirstDifficultyLevel();
    static void SetFirstDifficultyLevel(int value);

    static constexpr int CommonBlocks = 70;  ///< Weight in the table's deal.
    static constexpr int RareBlocks = 30;
    static constexpr int ChanceLevel1Block = 75;  ///< Threshold, in percent.
    static constexpr int ChanceLevel2Block = 90;
    static constexpr int InitialPriceFigures = 100;
    static constexpr int InitialCoinReward = 150;

    /// The chances of a higher level in an ad-locked slot run on across scene loads, by these steps.
    static constexpr int ChanceLevel2RVBlock = 0;
    static constexpr int ChanceLevel3RVBlock = 0;
    static inline int current_chance2 = 0;
    static inline int current_chance3 = -10;

    static constexpr float FireDamage = 0.8f;     ///< Per tick.
    static constexpr float FireFireRate = 0.25f;  ///< Between ticks.
    static constexpr float FireTime = 5;
    static constexpr float FreezeTime = 6;
    static constexpr float PoisonDamage = 0.2f;
    static constexpr float PoisonTime = 1.5f;
    static constexpr float SpikeDamage = 1;

    static constexpr float CannonBoostTime = 10;
    static constexpr float FreezeBoostTime = 10;
    static constexpr float Speed2xTime = 900;                 ///< Per grant.
    static constexpr float StartCannonBoostTutorialTime = 5;  ///< Into the wave.
    static constexpr float StartFreezeBoostTutorialTime = 6;

    static constexpr float UIOneBlockWidth = 1.5f;
};

}  // namespace game
