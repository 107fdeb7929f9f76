#pragma once

#include "services/Prelude.h"

namespace game {

/// A part of the HUD that shrinks away for the length of a battle.
class WaveIndicator : public Component {
    void Start() override;
    void ScaleTo(float scale);
};

}  // namespace game
