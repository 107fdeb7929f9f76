#include "game/ui/MoneyHolderUI.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Label.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"

namespace game {

void MoneyHolderUI::OnCreate() {
    EventsManager::OnMonayChange.Add(this, &MoneyHolderUI::UpdateText);
    UpdateText();
}

void MoneyHolderUI::UpdateText() {
    _moneyText->text = std::to_string(MoneyData::Coins());
    ShakeCoinHolder();
}

void MoneyHolderUI::ShakeCoinHolder() {
    Object& label = _moneyText->GetObject();
    tween::Kill(label);
    label.SetLocalScale(1);
    tween::Scale(label, 1.3f, 0.1f);
    tween::Scale(label, 1, 0.2f).SetDelay(0.1f);
}

}  // namespace game
