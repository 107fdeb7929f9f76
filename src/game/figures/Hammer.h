#pragma once

#include "services/Prelude.h"

namespace game {

/// Sits beside the `Figure` of a hammer. Dropped on an obstacle, it smashes it and vanishes.
class Hammer : public Component {
public:
    Ref<Object> hammerModel;
    Ref<Animator> animator;  ///< Swings on the trigger "Pound".
    float delay = 0.87f;     ///< Unscaled seconds from the start of the swing to the impact.

    void Minimalize();
    void Maximalize();
    void Pound(Vec2i previousAvaibleStartIndex);

private:
    void Start() override;
    void Smash(Vec2i cell);
};

}  // namespace game
