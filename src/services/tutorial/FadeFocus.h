#pragma once

#include "services/Prelude.h"

namespace services {

/// The lessons' spotlight: a hole in the dim layer that closes in from the whole screen onto a target.
class FadeFocus : public Component {
public:
    static inline Ref<FadeFocus> Instance;

    Ref<Image> _focuser;  ///< The hole, and the mask of the dim layer below it.
    Ease _ease = Ease::OutExpo;
    float _fadeDuration = 0.5f;  ///< Seconds.

    /// With `getImage` the hole takes the shape of the target's sprite; without, it is a rectangle.
    void StartFocus(Ref<Image> focusImage, bool getImage, bool aspectRatio, Vec2 sizeDefltaOffset);
    void StopFocus();

private:
    void OnCreate() override;

    Ref<Camera> _camera;
    Ref<RectTransform> _rectFocuser;
};

}  // namespace services
