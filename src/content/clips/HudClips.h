#pragma once

#include <memory>

#include "engine/animation/Animator.h"

namespace content {

/// Hides the part "Banner", and on the trigger "Alert" pops it up for about two seconds.
std::shared_ptr<const engine::AnimatorController> AlertController();
/// Pulses the part "Icon" from the trigger "Start" until "End".
std::shared_ptr<const engine::AnimatorController> SpeedButtonController();

}  // namespace content
