/*
 * Times and plays one button's gleam; Start must come first, since the other methods use its
 * material.
 */
#include "game/boosters/ShineSweep.h"

#include "engine/math/Random.h"
#include "engine/render/MaterialTweens.h"

namespace game {

void ShineSweep::Start(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _period = Random::Cosmetic().Range(3.1f, 4.1f);
    _duration = Random::Cosmetic().Range(1.6f, 2.1f);
}

bool ShineSweep::IsAtRest() const {
    return !_sweep.IsActive() && _material->GetFloat(Property) == 0;
}

bool ShineSweep::BeginIfDue() {
    // Without an earlier sweep the first one is due at once.
    if (_lastBegin && Time::Now() - *_lastBegin <= _period) return false;
    _lastBegin = Time::Now();
    // The last sweep left the property at 1, so it must return to 0 or the new one would have no
    // way to go.
    Rest();
    _sweep = tween::MaterialFloat(_material, 1, _duration, Property);
    return true;
}

void ShineSweep::Rest() {
    _sweep.Kill();
    _material->SetFloat(Property, 0);
}

}  // namespace game
