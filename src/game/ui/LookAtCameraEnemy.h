#pragma once

#include "services/Prelude.h"

namespace game {

/// Tilts a flat enemy, whose first child is its body and whose second is offset with it, towards the camera, and
/// keeps its shadow on the ground.
class LookAtCameraEnemy : public Component {
public:
    Ref<Object> _shadow;

private:
    void Update() override;
};

}  // namespace game
