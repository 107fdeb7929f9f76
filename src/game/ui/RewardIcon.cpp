/*
 * Pops the icon up from nothing each time it is enabled, then sends it to `aimPoint`, where it
 * shrinks away.
 */
#include "game/ui/RewardIcon.h"

#include "engine/tween/Motion.h"
#include "services/sound/Sounds.h"

namespace game {

void RewardIcon::OnEnable() {
    GetObject().SetLocalScale(0);
    GetObject().SetPosition(startPos);
    // Each delay is the sum of the durations before it, such as 0.14 + 0.11 = 0.25, so the three
    // tweens run in turn.
    ScaleTo(0.35f, 0.14f, 0);
    ScaleTo(0.575f, 0.11f, 0.14f);
    ScaleTo(0.615f, 0.1f, 0.25f);
    Sounds::Play(SoundTypes::BoosterClick, VolumeLevels::Loud);
    tween::DelayedCall(
        this, speed, [this] { Fly(); }, Clock::Unscaled);
}

void RewardIcon::Fly() {
    tween::Move(GetObject(), aimPoint->Position(), 0.3f * speed);
    ScaleTo(0.35f, 0.3f, 0).OnComplete(this, [this] { GetObject().SetLocalScale(0); });
}

Tween RewardIcon::ScaleTo(float scale, float seconds, float delay) {
    return tween::Scale(GetObject(), scale, seconds * speed).SetDelay(delay * speed).SetEase(Ease::Linear);
}

}  // namespace game
