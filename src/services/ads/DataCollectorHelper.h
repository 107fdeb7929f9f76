#pragma once

#include <string>

namespace services {

/// Where the player is in the game, for the reports of the shared services.
class DataCollectorHelper {
public:
    /// The shared side's view of the stored attempt counts.
    struct LevelData {
        static std::string AttemptKey(int level);
        static int AttemptCountOfSpecificLevel(int level);
    };

    static int GetLevel();
    /// From 1 to the number of waves.
    static int GetWave();
    /// Includes the attempt that is about to be counted.
    static int GetAttemptOfLevel(int level);
};

}  // namespace services
