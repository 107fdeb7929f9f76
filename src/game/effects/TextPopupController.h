#pragma once

#include <string>

#include "game/effects/PopupType.h"
#include "services/Prelude.h"

namespace game {

class TextPopup;

/// Shows floating texts in the world. While it is disabled it shows none, and the results are empty.
class TextPopupController : public Component {
public:
    static inline Ref<TextPopupController> Instance;

    Ref<Object> Parent;
    float FadeDuration = 1;
    float MoveDuration = 2.5f;
    float ScaleAmount = 2;
    float ScaleDownDuration = 0.3f;

    Ref<TextPopup> ShowPopup(PopupType type, Vec2 point, const std::string& message);
    Ref<TextPopup> ShowPopupWithoutAnimation(PopupType type, Vec3 point, const std::string& message);

private:
    void OnCreate() override { Instance = this; }
    Ref<TextPopup> Take(PopupType type, Vec3 point, const std::string& message);
};

}  // namespace game
