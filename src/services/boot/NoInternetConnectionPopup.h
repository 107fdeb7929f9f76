#pragma once

#include "services/windows/GeneralWindow.h"
#include "services/windows/WindowAnimations.h"

namespace services {

/// Tells the player that the boot loader gave up waiting, and offers a retry.
class NoInternetConnectionPopup : public GeneralWindow {
protected:
    void OnAwake() override { animation = FadeBubbleScaleAnimation::Instance(*this); }
};

}  // namespace services
