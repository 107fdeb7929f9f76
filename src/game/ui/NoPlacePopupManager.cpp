#include "game/ui/NoPlacePopupManager.h"

#include "services/windows/GeneralWindow.h"

namespace game {

void NoPlacePopupManager::Show() {
    Popup->OpenWindow();
}

}  // namespace game
