#pragma once

#include "game/levels/LevelInfo.h"

namespace playtest {

/// Plays the first wave of the level that teaches `mechanic`, in a game of its own on the assets folder, as a good
/// player who follows the lesson. Throws an `AssetError` on the level's first wave when the mechanic never shows at
/// work. There must be no world yet: the game makes its own.
void PlayFirstWave(int level, game::CellType mechanic);

}  // namespace playtest
