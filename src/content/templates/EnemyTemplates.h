#pragma once

#include <vector>

#include "game/levels/LevelInfo.h"

namespace content {

/// One for each kind of enemy, with the statistics of assets/enemies.json.
std::vector<EnemyInfo> EnemyTemplates();

}  // namespace content
