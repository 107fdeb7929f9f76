#pragma once

#include "services/Prelude.h"

namespace engine {
class CameraBrain;
}

namespace game {

/// A jolt of the camera and a flash of an image, played together. Playing again starts both over. They run on unscaled
/// time, so that a video cannot leave the screen tinted.
class FeedbackPlayer : public Component {
public:
    float seconds = 0.35f;
    Ref<CameraBrain> shaken;
    float shakeStrength = 0.3f;  ///< World units.
    Ref<Image> flash;            ///< Enabled only while it is seen.
    float flashAlpha = 0.85f;

    void PlayFeedbacks();

private:
    void Shake();
    void Flash();
};

}  // namespace game
