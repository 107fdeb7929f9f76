#pragma once

#include "services/Prelude.h"

namespace game {

/// Offers the two rerolls from level 3 on while the player prepares: not during a wave, and not while a lesson asks
/// for the figures that it has dealt (`TableController::CanReroll`), since a reroll would throw those away. The paid
/// one is covered while the coins fall short; the video one appears when a main slot stays empty. The grey stand-in
/// for the video one shows only beside the paid one, so that it is never the only button lit while a lesson hides
/// the others.
class RerollButtons : public Component {
public:
    Ref<Object> buttons;
    Ref<Object> paid;
    Ref<Object> paidOff;
    Ref<Object> idle;
    Ref<Object> video;

    /// The first two levels teach the board alone.
    static constexpr int FirstLevel = 3;

private:
    void Start() override;
    void LateUpdate() override;

    bool _offered = false;
    float _vacantSeconds = 0;
};

}  // namespace game
