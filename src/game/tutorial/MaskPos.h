#pragma once

#include "services/Prelude.h"
#include "services/bridge/IMaskPos.h"

namespace game {

/// Puts a spotlight's target over an object of the world, or over another rectangle.
class MaskPos : public Component, public IMaskPos {
public:
    Ref<Object> aimPoint;
    Ref<RectTransform> self;  ///< Is moved onto `_aimRect`.
    Ref<RectTransform> _aimRect;
    bool AutoPositionWithDelay = false;  ///< Aims once more, a step after it starts.

    bool enabled() const override { return IsEnabled(); }
    void Position() override;

private:
    void OnEnable() override { Position(); }
    void Start() override;
    Routine PositionInNextStep();
};

}  // namespace game
