#pragma once

#include "game/levels/DifficultyType.h"

namespace game {

/// The player's stored progress through the levels.
class LevelData {
public:
    /// The level to play, from 1: a stored number below 1 plays the first level.
    static int Level();
    static void SetLevel(int value);
    /// The highest level reached.
    static int AvaibleLevel();
    static void SetAvaibleLevel(int value);
    static int AttemptCount();
    static void SetAttemptCount(int value);
    static int AttemptComplete();
    static void SetAttemptComplete(int value);

    static void LevelUp();

    static int AttemptCountOfSpecificLevel(int level);
    static void AddAttemptToSpecificLevel(int level);
    static void ClearAttepmtCountOfSpecificLevel(int level);

    static DifficultyType GetLevelDifficulty() { return GetLevelDifficulty(Level()); }
    /// Throws for a negative level.
    static DifficultyType GetLevelDifficulty(int level);
};

}  // namespace game
