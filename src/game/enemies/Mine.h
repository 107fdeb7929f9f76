#pragma once

#include "services/Prelude.h"

namespace game {

/// Blasts the enemies around it when one steps on it, once per wave.
/// Its object has a trigger, and two children: the armed look and the exploded one.
class Mine : public Component {
public:
    float range = 0;  ///< World units.
    float damage = 0;

    /// Arms it again.
    void ShoMine() { SetArmed(true); }

private:
    void OnCreate() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void SetArmed(bool armed);

    Ref<Collider> collider;
};

}  // namespace game
