#pragma once

#include "services/Prelude.h"

namespace game {

/// The short life of a poison puddle. Enemies take the damage themselves when they enter its trigger, tagged "Poison".
class Poison : public Component {
public:
    Ref<Object> look;  ///< Spreads at first and dries up at the end.

private:
    void Start() override;
    void Update() override;

    float _timer = 0;  ///< Game seconds left.
};

}  // namespace game
