#pragma once

#include "services/Prelude.h"

namespace services {
class GeneralWindow;
}

namespace game {

/// Opens the popup that tells the player that the table has no room.
class NoPlacePopupManager : public Component {
public:
    static inline Ref<NoPlacePopupManager> Instance;

    Ref<GeneralWindow> Popup;

    void Show();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
