/*
 * Shows and hides a screen by switching `_mainPanel` active or inactive.
 */
#include "game/ui/UIPanel.h"

namespace game {

void UIPanel::Open() {
    _mainPanel->SetActive(true);
}

void UIPanel::Close() {
    _mainPanel->SetActive(false);
}

}  // namespace game
