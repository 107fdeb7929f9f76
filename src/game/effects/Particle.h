#pragma once

#include "services/Prelude.h"

namespace game {

/// Destroys its effect object a while after it first becomes active.
class Particle : public Component {
public:
    float deleteTime = 1;  ///< Unscaled seconds.

private:
    void OnCreate() override;
};

}  // namespace game
