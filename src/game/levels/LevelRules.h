#pragma once

#include "engine/core/Assets.h"
#include "game/levels/LevelInfo.h"

/// What the game's code expects of any level, whatever its number.
namespace game::LevelRules {

inline const Vec2i LargestBoard{12, 14};

/// Everything that is wrong with the level; `file` is for the texts. Routes are only tried once the rest is sound.
std::vector<AssetError> Faults(const LevelInfo& level, const std::string& file);
/// Seconds of game time from the start of the wave until the entrance has sent its last enemy.
float ScheduleSeconds(const Entrances& entrance);

}  // namespace game::LevelRules
