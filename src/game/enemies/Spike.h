#pragma once

#include "services/Prelude.h"

namespace game {

/// Blades that rise and sink in a steady rhythm on the game clock, each trap a little after the one built before it.
/// Enemies take the damage themselves when they touch the blades' trigger.
class Spike : public Component {
public:
    float spikeUpTime = 1;
    float spikeDownTime = 1;
    float speed = 1;      ///< A move takes 1 / speed seconds.
    float Damege = 0.5f;  ///< Has no effect: the damage is `Constants::SpikeDamage`.
    Ref<Object> spike;    ///< The blades, with the trigger tagged "Spike".

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    int indexSpike = 0;
    float startTimer = 0;
    float timer = 0;
    bool isDown = false;  ///< Whether the next move goes down.
    float y = 0;          ///< The raised height.
};

}  // namespace game
