#pragma once

#include "services/Prelude.h"

namespace game {

class UITargetPositioner;

/// Keeps an element of a screen canvas over an object of the world.
class UITargetFollower : public Component {
public:
    Ref<Object> Target;
    Ref<UITargetPositioner> Positioner;  ///< The scene's own when left empty.
    bool IsOneTime = false;              ///< Is placed when enabled, and does not follow.
    bool UpdateWithDelay = false;        ///< With `IsOneTime`: is placed once more, in its first step.
    Vec3 Offset{0};                      ///< World units.
    bool InstantMode = false;            ///< Jumps instead of easing.
    bool UpdateContinious = false;       ///< Every step instead of every `UpdateInterval`.
    float UpdateInterval = 0.5f;         ///< Game seconds.
    int _instantMoveThreshold = 300;     ///< Pixels, beyond which it jumps.

    void SetTarget(Ref<Object> target) { Target = target; }
    void Positionate() { GetObject().SetPosition(TargetPoint()); }

private:
    void OnEnable() override { Positionate(); }
    void Update() override;
    Vec3 TargetPoint() const;
    bool IsUpdateDue();

    float _time = 0;
    bool _alreadyUpdatedWithDelay = false;
};

}  // namespace game
