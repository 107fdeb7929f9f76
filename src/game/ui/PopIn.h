#pragma once

#include "engine/tween/Motion.h"
#include "services/Prelude.h"

namespace game {

/// Makes its object spring to full size whenever it appears.
class PopIn : public Component {
    void OnEnable() override {
        tween::Kill(GetObject());
        GetObject().SetLocalScale(0.7f);
        tween::Scale(GetObject(), 1, 0.25f).SetEase(Ease::OutBack).SetClock(Clock::Unscaled);
    }
};

}  // namespace game
