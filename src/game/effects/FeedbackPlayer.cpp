#include "game/effects/FeedbackPlayer.h"

#include "engine/camera/CameraBrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

void FeedbackPlayer::PlayFeedbacks() {
    if (shaken) Shake();
    if (flash) Flash();
}

void FeedbackPlayer::Shake() {
    // A shake ends where it began, so one that began during another would leave the camera off centre.
    tween::Kill(shaken);
    shaken->shakeOffset = Vec3(0);
    const tween::VectorProperty offset{shaken, [brain = shaken] { return brain->shakeOffset; },
                                       [brain = shaken](Vec3 value) { brain->shakeOffset = value; }};
    tween::Shake(offset, seconds, {shakeStrength, shakeStrength, 0}, {.vibrato = 25}).SetClock(Clock::Unscaled);
}

void FeedbackPlayer::Flash() {
    tween::Kill(flash);
    flash->SetEnabled(true);
    flash->color.a = flashAlpha;
    tween::Fade(flash, 0, seconds).SetEase(Ease::InQuad).SetClock(Clock::Unscaled).OnComplete(this, [this] {
        flash->SetEnabled(false);
    });
}

}  // namespace game
