#pragma once

#include "game/ui/UIPanel.h"

namespace game {

/// The HUD's coin counter, which pops when the balance changes.
class MoneyHolderUI : public UIPanel {
public:
    Ref<Label> _moneyText;

    void UpdateText();
    void ShakeCoinHolder();

private:
    void OnCreate() override;
};

}  // namespace game
