#pragma once

#include <vector>

#include "game/levels/Difficulty.h"

namespace game {

/// A row applies to exactly its number of failed attempts; the last row also to any number above.
struct AdditionalReduceDifficultyStats {
    float MinNumOfAttempts = 0;
    float EnemyCountDecreases = 0;  ///< Per cent.
};

struct ReduceDifficultyStats {
    DifficultyType levelType{};
    std::vector<AdditionalReduceDifficultyStats> BeforeLevel30;
    std::vector<AdditionalReduceDifficultyStats> AfterLevel30;
};

/// Works out, as the level starts, how much easier it should be after the player's failed attempts at it.
class ReduceDifficulty : public Component {
public:
    static inline Ref<ReduceDifficulty> Instance;

    Ref<game::Difficulty> Difficulty;
    std::vector<ReduceDifficultyStats> stats;

    /// The fraction of the enemies that is left out.
    static float Decrease() { return Instance->decrease; }
    static void SetDecrease(float value) { Instance->decrease = value; }

private:
    void OnCreate() override;
    void Start() override;

    DifficultyType levelType{};
    float decrease = 0;
};

}  // namespace game
