/*
 * Picks a background's sprite and size by the number of open slots, on enabling, at the start and
 * when its slot reports a change.
 */
#include "game/table/CoinBgChanger.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/EnvironmentImageChanger.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {

void CoinBgChanger::OnEnable() {
    _immediate = true;
    UpdateBg();
}

void CoinBgChanger::Start() {
    Sensor->OnChangedBackground.Add(this, [this](bool is3) { UpdateBg(is3); });
    UpdateBg();
}

void CoinBgChanger::UpdateBg() {
    UpdateBg(TableController::Instance->OpenSensors().size() < 4);
}

void CoinBgChanger::UpdateBg(bool is3) {
    ImageChanger->SetCount(is3);
    ImageChanger->SetSprite();
    const Vec2 size = is3 ? Size3 : Size4;
    // Stops a resize still under way, so that two do not pull at the size.
    tween::Kill(SizeParent->GetObject());
    // Only the first update after enabling skips the animation.
    if (std::exchange(_immediate, false)) {
        SizeParent->SetSizeDelta(size);
    } else {
        tween::SizeDelta(SizeParent, size, size.x < SizeParent->SizeDelta().x ? _duration / 6 : _duration * 2.5f);
    }
}

}  // namespace game
