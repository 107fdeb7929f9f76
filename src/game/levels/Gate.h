#pragma once

#include "services/Prelude.h"

namespace game {

/// A gate across the route. With an amount above 1 it doubles every enemy that walks through. Any other kills them,
/// counting up by one for each, and disappears on reaching 0. The enemies do the doubling and dying themselves.
class Gate : public Component {
public:
    Ref<Object> multiplierGate;
    Ref<Object> minusGate;
    Ref<Label> amountText;

    bool isMultiplier = false;
    float amount = 1;
    Vec2i position{0};

    /// Also registers the gate with `GatesList`.
    void Initialized(float gateAmount, Vec2i pos);
    void UpdateAmoutText();
    bool IsMultiplier() const { return isMultiplier; }
    /// Counts one enemy.
    void Trigger();
};

}  // namespace game
