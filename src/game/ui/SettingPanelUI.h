#pragma once

#include "game/ui/UIPanel.h"

namespace game {

/// The settings. The game clock stands still while they are open.
class SettingPanelUI : public UIPanel {
public:
    Ref<Button> opener;

    void Open() override;
    void Close() override;

private:
    void OnCreate() override;
    void OnLevelWon();
};

}  // namespace game
