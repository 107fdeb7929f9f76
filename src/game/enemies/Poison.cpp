/*
 * Counts a puddle's life down in game time, scales its look and destroys it at the end.
 */
#include "game/enemies/Poison.h"

#include "game/flow/Constants.h"
#include "services/time/TimeManager.h"

namespace game {

void Poison::Start() {
    _timer = Constants::PoisonTime;
}

void Poison::Update() {
    if (_timer <= 0) return GetObject().Destroy();
    _timer -= Time::Delta() * TimeManager::Time();
    // Small at both ends of the life, so one ramp serves for growing and shrinking.
    const float fromNearerEnd = std::min(_timer, Constants::PoisonTime - _timer);
    if (look) look->SetLocalScale(Lerp(0.3f, 1.0f, fromNearerEnd / 0.15f));
}

}  // namespace game
