/*
 * Shows the price of a locked figure and sells it. Presses either become a drag, handed to the
 * slot, or a tap, which runs `OnMouseUp`, `Buy` and, after a short delay, `RemoveLock`. Price and
 * paid state go through `FigureSensor`, so a slot's tag and its figure's tag agree. Events about
 * money and the next item drive `UpdateState` between taps.
 */
#include "game/table/CoinSensor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/table/NextItemHolder.h"
#include "game/table/SensorInfoScaler.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/TouchDistance.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr int FirstLevelWithDrag = 4;

void Show(Ref<Object> part, bool shown) {
    if (part) part->SetActive(shown);
}

/// By now the figure may have been merged away or have moved on, and its slot may hold another.
void RemoveLock(Ref<Figure> figure, TableSensor& boughtIn) {
    // Follows the figure to its present slot. If that slot holds a different figure, its lock is
    // left alone, but the event fires either way.
    TableSensor& slot = figure ? *figure->Sensor() : boughtIn;
    if (slot.GetFigure() == figure) {
        slot.RVSensorOff();
        slot.CoinSensorOff();
        slot.ChangeBackground(true);
    }
    EventsManager::FireOnBoughtFigure();
}

}  // namespace

void CoinSensor::OnEnable() {
    Show(Particle, false);
    if (Animator) Animator->SetBool("Remove", false);
    Show(CoinIcon, true);
    _isBought = false;
    _skip = false;

    // Drops earlier subscriptions first, so that enabling twice does not subscribe twice.
    // `OnDisable` leaves the started-movement event subscribed, which is why that one is removed
    // separately.
    OnDisable();
    EventsManager::OnNextItemStartedMovement.RemoveOwner(this);
    EventsManager::OnMonayChange.Add(this, &CoinSensor::UpdateState);
    EventsManager::OnNextItemMoved.Add(this, &CoinSensor::UpdateStateAfter);
    EventsManager::OnNextItemStartedMovement.Add(this, &CoinSensor::UpdateState);
}

void CoinSensor::OnDisable() {
    EventsManager::OnMonayChange.RemoveOwner(this);
    EventsManager::OnNextItemMoved.RemoveOwner(this);
}

// Falls back to this tag when it belongs to a figure itself or when the slot is empty.
const CoinSensor& CoinSensor::FigureSensor() const {
    const bool answersForFigure = !IsFigureSensor && TableSensor && TableSensor->GetFigure();
    return answersForFigure ? *TableSensor->GetFigure()->CoinSensor : *this;
}

CoinSensor& CoinSensor::FigureSensor() {
    // `as_const` selects the const overload; without it this method would call itself endlessly.
    return const_cast<CoinSensor&>(std::as_const(*this).FigureSensor());
}

int CoinSensor::GetPrice() const {
    // The argument of `value_or` is evaluated even when a price was taken, so the holder must
    // exist in either case.
    return FigureSensor()._price.value_or(NextItemHolder::Instance->GetPrice());
}

bool CoinSensor::IsBought() const {
    return FigureSensor()._isBought;
}

bool CoinSensor::CanBuy() const {
    return MoneyData::IsEnough(GetPrice());
}

// Further calls only redraw, since a taken price is kept. A slot's tag takes none of its own.
void CoinSensor::InitPrice() {
    if (IsFigureSensor && !_price) {
        _price = NextItemHolder::Instance->GetPrice();
        NextItemHolder::Instance->AllocatePrice(*_price);
    }
    UpdatePrice();
}

void CoinSensor::RestorePrice(int price) {
    _price = price;
    NextItemHolder::Instance->ReclaimPrice(price);
}

void CoinSensor::UpdatePrice() {
    const int price = GetPrice();
    const bool free = price <= 0;
    if (Price) Price->text = free ? "FREE" : std::to_string(price);
    if (Bg) Bg->Child(0).SetActive(free);
    if (BGImage) BGImage->SetEnabled(!free);
    Show(CoinImage, !free);
}

// Skips figures that are bought or unlocked, and empty slots.
void CoinSensor::UpdateState() {
    if (IsBought() || !TableSensor || !TableSensor->GetFigure() || TableSensor->GetFigure()->IsUnlocked()) return;
    CanBuy() ? UpdatePrice() : TableSensor->HandleAppearance(false);
}

void CoinSensor::UpdateStateAfter(float delay) {
    tween::DelayedCall(this, delay, [this] { UpdateState(); });
}

// Clears `_disabledTap`, so `DisableTemp` works only when called after the press has begun.
void CoinSensor::OnPointerDown() {
    _clickStartPos = input::PointerPosition();
    _skip = GamePlayPanelUI::IsPointerOverUIObject();
    _handedToSlot = false;
    _disabledTap = false;
}

// Hands over at most once per press, and only after the finger has left its starting point.
void CoinSensor::OnPointerDrag() {
    // A press that began over the interface may still become a drag: the slot asks again where the finger is.
    if (_handedToSlot || LevelData::Level() < FirstLevelWithDrag || !HasFingerLeft(_clickStartPos)) return;
    TableSensor->OnMouseDown();
    TableSensor->DisableTempSensors();
    _handedToSlot = true;
}

void CoinSensor::OnPointerUp() {
    if (TableSensor->GetFigure() && TableSensor->GetFigure()->IsWithCoin) OnMouseUp();
}

void CoinSensor::OnMouseUp() {
    // The exchange stands last, so a tap refused for another reason does not use up the disabling.
    if (_skip || IsBought() || std::exchange(_disabledTap, false)) return;
    if (!CanBuy()) {
        log::Error("Cannot buy ");
        return;
    }
    Buy();
    Sounds::Play(SoundTypes::BubbleExplode, VolumeLevels::Medium);

    // Slot and figure are captured now, because a merge or move within the delay could change what
    // the slot holds.
    const auto unlock = [slot = TableSensor, figure = TableSensor->GetFigure()] { RemoveLock(figure, *slot); };
    tween::DelayedCall(TableSensor, 0.25f, unlock, Clock::Unscaled);
    TableSensor->MoveFigureToCenter();
    TableSensor->CoinSensor->InfoScaler->ScaleUpAndDown(0.2f, 0.15f);
}

// Does not check the coins itself; `OnMouseUp` does so beforehand. A second call for the same
// figure returns without charging.
void CoinSensor::Buy() {
    // A figure that was tapped keeps its lock for a moment, in which a merge may try to buy it again.
    if (std::exchange(FigureSensor()._isBought, true)) return;
    const int price = GetPrice();
    // From here on money changes no longer reach this tag, until `OnEnable` subscribes it again.
    EventsManager::OnMonayChange.RemoveOwner(this);
    if (price > 0) {
        // Levels above 3 share a label: level 5 is booked as "LV3Block".
        MoneyData::Spend(price, fmt::format("LV{}Block", std::min(TableSensor->GetFigure()->LEVEL, 3)));
        TableController::Instance->SpendCoins(price);
    }
    NextItemHolder::Instance->ReleasePrice(price);
    Show(CoinIcon, false);
    Show(Particle, false);
    EventsManager::FireOnGetBlock();
}

void CoinSensor::SetCanvasScale(float scale) {
    if (!Canvas) return;
    Canvas->GetObject().SetLocalScale(scale);
    if (scale >= 0.999f) return;
    // Remembered once and scaled from then on, so repeated calls do not compound: a width of 100
    // at 0.5 gives 50, and then at 0.8 gives 80, not 40.
    if (!_fullSizeCanvas) _fullSizeCanvas = {Canvas->AnchoredPosition(), Canvas->SizeDelta()};
    Canvas->SetAnchoredPosition(_fullSizeCanvas->position * scale);
    Canvas->SetSizeDelta(_fullSizeCanvas->size * scale);
}

void CoinSensor::SetColliderSize(float size) {
    if (Collider) Collider->size.x = size;
}

void CoinSensor::ChangeColliderState(bool enabled) {
    if (Collider) Collider->SetEnabled(enabled);
}

}  // namespace game
