#pragma once

#include "services/Prelude.h"

namespace game {

/// Finds where things of the world appear on the screen, for the `UITargetFollower`s.
class UITargetPositioner : public Component {
public:
    static inline Ref<UITargetPositioner> Instance;

    /// In screen pixels.
    Vec2 GetTargetPosition(Ref<Object> target, Vec3 offset);

private:
    void OnCreate() override { Instance = this; }

    Ref<Camera> _camera;
};

}  // namespace game
