#pragma once

#include "services/Prelude.h"

namespace game {

/// Runs ahead when its parent slides aside along x. The parent goes far enough for a phone; this leaves a wide window
/// too.
class SlideFurther : public Component {
public:
    float gain = 6;  ///< Units for each that the parent moves.

private:
    void OnCreate() override {
        _home = GetObject().LocalPosition();
        _parentHome = ParentX();
    }
    void LateUpdate() override { GetObject().SetLocalPosition(_home + Right * (gain * (ParentX() - _parentHome))); }
    float ParentX() const { return GetObject().Parent()->LocalPosition().x; }

    Vec3 _home{0};
    float _parentHome = 0;
};

}  // namespace game
