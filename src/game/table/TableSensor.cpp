/*
 * Turns touches on one table slot into a tap or a drag, and keeps the slot's lock badges in step
 * with its figure. OnMouseDown arms the press, Update polls it until the pointer lifts or moves
 * too far, and OnPointerUp turns the figure if no drag began. IsSelected and IsDrag carry the
 * press between these calls. Lock switches go through the figure where there is one, while the
 * Internal ones touch only the slot's badges. IsEmpty and _figure are separate, so a lifted figure
 * can still be reached.
 */
#include "game/table/TableSensor.h"

#include "engine/physics/Collider.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/CoinSensor.h"
#include "game/table/RVSensor.h"
#include "game/table/TableController.h"
#include "game/table/TouchDistance.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {
namespace {

/// A figure on its way back cannot be caught while it is farther than this from its slot.
constexpr float CatchDistance = 5;

/// These lessons need their figure as it was dealt.
bool IsTrapLesson() {
    constexpr int Levels[] = {10, 15, 20, 30, 40};
    // Both parts must hold: from wave 2 on, the same levels let the figure be turned again.
    return EnemySpawner::CurrrentWave() == 1 && std::ranges::count(Levels, LevelData::Level()) > 0;
}

}  // namespace

void TableSensor::OnCreate() {
    _collider = GetObject().Get<Collider>();
}

void TableSensor::Start() {
    const auto showVisual = [this] { Visual->SetActive(true); };
    EventsManager::OnWaveStart.Add(this, &TableSensor::RemoveLocks);
    EventsManager::OnWaveStart.Add(this, &TableSensor::HideForWave);
    EventsManager::OnWaveEnd.Add(this, showVisual);
    EventsManager::OnReviveBtn.Add(this, showVisual);
}

void TableSensor::AddFigure(Ref<Figure> figure) {
    IsEmpty = false;
    _figure = figure;
    // _figure has to be set by now, since BlockOutline checks the level of the figure held here.
    BlockOutline(figure->LEVEL > 1);

    // The badges may still be those of the figure that was here before.
    figure->CoinSensor->TableSensor = this;
    RvSensor->GetObject().SetActive(figure->IsWithRV);
    figure->IsWithCoin ? CoinSensorInternalOn() : CoinSensorInternalOff();
}

bool TableSensor::IsFigureInHand() const {
    // The remembered figure counts only while it still names this slot as its own. Once it belongs
    // to another slot or is off the table, the answer is no.
    if (!IsEmpty || !_figure || !_figure->IsOnTable || _figure->Sensor() != this) return false;
    // A figure dropped on its like hangs there, released, until its video has ended.
    return _figure->IsSelected || RvSensor->IsAwaitingVideo();
}

void TableSensor::MoveFigureToCenter() {
    if (_figure) _figure->MoveToCenter(this);
}

void TableSensor::HandleAppearance(bool free) {
    _figure->HandleAppearance(free);
}

void TableSensor::OnMouseDown() {
    if (GamePlayPanelUI::Instance->IsInactivePanel()) return;
    if (GamePlayPanelUI::IsPointerOverUIObject()) {
        log::Message("Pointer over UI");
        return;
    }
    if (IsEmpty) return;
    // A returning figure exactly 5 units away can be caught, one at 5.1 cannot. A figure that is
    // not moving back is taken at any distance.
    if (_figure->IsMovingBack() && Distance(_figure->GetFigurePosition(), GetObject().Position()) > CatchDistance)
        return;
    // OnPointerUp leaves IsDrag as it was, and a drag left over from the last press would make
    // Update ignore this one.
    IsDrag = false;
    IsSelected = true;
    _clickStartPos = input::PointerPosition();
}

void TableSensor::Update() {
    if (IsDrag || !IsSelected || IsEmpty) return;
    if (!input::PointerHeld()) {
        OnPointerUp();
    } else if (HasFingerLeft(_clickStartPos)) {
        // From here on the release no longer turns the figure, even if the finger goes back to
        // where it came down.
        IsDrag = true;
        _figure->Press();
    }
}

void TableSensor::OnPointerUp() {
    // The release may be noticed by Update or arrive as an event. The first of them clears
    // IsSelected, so one press turns the figure once at most.
    if (IsSelected && !IsEmpty && !IsDrag && CanTurnFigure()) _figure->Rotate(0.1f);
    IsSelected = false;
}

bool TableSensor::CanTurnFigure() const {
    // Forcing lifts only the level limit, which otherwise allows turning from level 3. The
    // lessons, the table controller and a locked figure can still refuse.
    return (LevelData::Level() > 2 || _forceRotationEnabled) && !IsTrapLesson() &&
           TableController::Instance->CanRotate() && _figure && _figure->IsUnlocked();
}

void TableSensor::DisableTableSensor() {
    _collider->SetEnabled(false);
}

void TableSensor::EnableTableSensor() {
    _collider->SetEnabled(true);
}

void TableSensor::RVSensorOn() {
    if (_figure) _figure->RVSensorOn();
}

void TableSensor::RVSensorOff() {
    // Without a figure there are no flags to change, but a badge may still be showing, so the slot
    // hides it itself.
    _figure ? _figure->RVSensorOff() : RVSensorInternalOff();
}

void TableSensor::CoinSensorOn() {
    if (_figure) _figure->CoinSensorOn();
}

void TableSensor::CoinSensorOff() {
    _figure ? _figure->CoinSensorOff() : CoinSensorInternalOff();
}

void TableSensor::RemoveLocks() {
    RVSensorOff();
    CoinSensorOff();
}

void TableSensor::RVSensorInternalOn() {
    RvSensor->GetObject().SetActive(true);
}

void TableSensor::RVSensorInternalOff() {
    RvSensor->GetObject().SetActive(false);
}

void TableSensor::CoinSensorInternalOn() {
    CoinSensor->GetObject().SetActive(true);
    CoinSensor->InitPrice();
}

void TableSensor::CoinSensorInternalOff() {
    CoinSensor->GetObject().SetActive(false);
}

void TableSensor::SetSensorsColliders(float size) {
    CoinSensor->SetColliderSize(size);
    RvSensor->SetColliderSize(size);
}

bool TableSensor::CanBuy() const {
    // The RV lock outranks the coin lock: with both flags set, the answer is no.
    return _figure && !_figure->IsWithRV && _figure->IsWithCoin && _figure->CoinSensor && _figure->CoinSensor->CanBuy();
}

void TableSensor::DisableCoinSensorCollider() {
    CoinSensor->ChangeColliderState(false);
}

void TableSensor::EnableCoinSensorCollider() {
    CoinSensor->ChangeColliderState(true);
}

void TableSensor::DisableTempSensors() {
    if (!_figure) return;
    if (_figure->IsWithCoin) {
        CoinSensor->DisableTemp();
    } else if (_figure->IsWithRV) {
        RvSensor->DisableTap();
    }
}

}  // namespace game
