#pragma once

#include "services/Prelude.h"

namespace game {

/// An icon that pops up whenever it is shown, waits, and flies to where the reward is counted.
class RewardIcon : public Component {
public:
    Ref<Object> aimPoint;
    float speed = 1;  ///< Multiplies every duration: higher is slower.

private:
    void OnCreate() override { startPos = GetObject().Position(); }
    void OnEnable() override;
    void Fly();
    Tween ScaleTo(float scale, float seconds, float delay);

    Vec3 startPos{0};
};

}  // namespace game
