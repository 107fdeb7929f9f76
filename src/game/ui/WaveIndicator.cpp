/*
 * Shrinks its object to nothing when a wave starts, and grows it back when the wave ends or
 * `OnReviveBtn` fires.
 */
#include "game/ui/WaveIndicator.h"

#include "engine/tween/Motion.h"
#include "game/flow/EventsManager.h"

namespace game {

void WaveIndicator::Start() {
    EventsManager::OnWaveStart.Add(this, [this] { ScaleTo(0); });
    EventsManager::OnWaveEnd.Add(this, [this] { ScaleTo(1); });
    EventsManager::OnReviveBtn.Add(this, [this] { ScaleTo(1); });
}

void WaveIndicator::ScaleTo(float scale) {
    tween::Scale(GetObject(), scale, 0.3f);
}

}  // namespace game
