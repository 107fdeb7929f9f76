/*
 * Lists the boosters in the order of the table rows in Booster.cpp, which their values index.
 */
#pragma once

namespace game {

enum class BoosterType { NewBlock, CannonBoost, Freeze, NewCannon };

}  // namespace game
