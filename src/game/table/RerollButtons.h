#pragma once

#include "services/Prelude.h"

namespace game {

/// Offers the two rerolls while the supply stocks the table: not during a wave, and not while a lesson deals the
/// figures, since a reroll would throw those away. Each is covered by an overlay while it cannot be had.
class RerollButtons : public Component {
public:
    Ref<Object> buttons;
    Ref<Object> paidOff;
    Ref<Object> videoOff;

private:
    void Start() override;
    void LateUpdate() override;

    bool _offered = false;
};

}  // namespace game
