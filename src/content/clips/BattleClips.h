#pragma once

#include "engine/animation/Animator.h"
#include "services/Prelude.h"

namespace content {

/// Pops up, then waddles: "Body", "LeftFoot" and "RightFoot". One cycle of two steps takes a second.
std::shared_ptr<const AnimatorController> EnemyWaddle();
/// Waves the animator's own object.
std::shared_ptr<const AnimatorController> FlagWave();
/// Swells and shrinks the animator's own object.
std::shared_ptr<const AnimatorController> LampPulse();
/// "Barrel" breathes, and while "Attack" is set it crouches and spits. The event "Attack" is the launch.
std::shared_ptr<const AnimatorController> EnemyCannonMoves();

}  // namespace content
