#pragma once

#include <vector>

namespace game {

/// A cannon's statistics, each list by level - 1.
struct CannonStats {
    std::vector<float> Damage;  ///< Of one bullet.
    std::vector<float> Range;   ///< World units.
    std::vector<float> Speed;   ///< Shots a second.
};

}  // namespace game
