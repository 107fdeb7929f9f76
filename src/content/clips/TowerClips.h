#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "services/Prelude.h"

/// How the towers and their signs move.
namespace content {

// Events of the cannon's clips, besides the shot.
inline constexpr const char* IgniteEvent = "Ignite";
inline constexpr const char* DouseEvent = "Douse";

/// One shot a second times "Speed", while "Attack" is set. Moves the part "Barrels".
std::shared_ptr<const AnimatorController> CannonClips();
/// One shot each time "Attack" is set. Moves the part "Tube".
std::shared_ptr<const AnimatorController> MortarClips();
/// Moves the part "Orb".
std::shared_ptr<const AnimatorController> TeslaClips();
std::shared_ptr<const AnimatorController> RingSpinClips();
std::shared_ptr<const AnimatorController> SignBobClips();
std::shared_ptr<const AnimatorController> PopupPopClips();

}  // namespace content
