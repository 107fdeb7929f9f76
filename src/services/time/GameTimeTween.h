#pragma once

#include "services/Prelude.h"

/// Tweens on game time: they wait while the game is paused or a video runs, and hurry at double speed.
/// The shortcuts for objects in the world are in GameTimeTweenWorld.h, those for the interface in GameTimeTweenUi.h.
namespace services::GameTimeTween {

/// Game time always follows the engine clock, so `ignoreTimeScale` changes nothing.
inline Tween DelayedCall(Owner owner, float delay, Tween::Action onComplete, bool /*ignoreTimeScale*/ = false) {
    return tween::DelayedCall(owner, delay, std::move(onComplete), Clock::Manual);
}

inline Tween Float(Owner owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    return tween::Float(owner, from, to, duration, std::move(onUpdate)).SetClock(Clock::Manual);
}

}  // namespace services::GameTimeTween
