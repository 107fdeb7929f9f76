/*
 * Schedules the object's destruction on unscaled time, so slowed game time cannot delay it.
 */
#include "game/effects/Particle.h"

namespace game {

void Particle::OnCreate() {
    tween::DelayedCall(
        this, deleteTime, [this] { GetObject().Destroy(); }, Clock::Unscaled);
}

}  // namespace game
