#pragma once

#include "services/Prelude.h"

namespace game {
class EnemyCannon;
class Gate;
}  // namespace game

/// What the board builder puts in the enemies' way. Each has its origin at the middle of its cell, at height 0.
/// The castle is no template: `BuildBattle` puts it in the scene, and `Castle::SetPosition` moves it.
namespace content {

Template<Gate> GateTemplate();
Template<> MineTemplate();
Template<> SpikeTemplate();
Template<> PoisonPuddleTemplate();
Template<EnemyCannon> EnemyCannonTemplate();

}  // namespace content
