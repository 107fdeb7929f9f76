/*
 * Ties a figure to its slot in the table's row. It works out where the figure sits on a slot,
 * brings the slot under the figure when the two are joined, and switches the coin and RV sensors
 * on both sides. _tableSensor is the shared link: the sensor switches still record their flags
 * without it and skip only the slot's part. World positions come from GetItemPosition, which the
 * joining and the pop both use.
 */
#include "engine/tween/Motion.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/table/CoinSensor.h"
#include "game/table/NextItemHolder.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/UIImageLayoutConfigurer.h"
#include "game/table/UITableOrderFixer.h"

namespace game {
namespace {

const Vec3 SlotLift{0, 0.35f, 0};

}  // namespace

Ref<Object> Figure::SensorParent() const {
    return CoinSensor->GetObject().Parent();
}

void Figure::CenterSensorParent() {
    SensorParent()->SetLocalPosition(Utils::AreaOffset(*_area));
}

bool Figure::IsInNextQueue() const {
    return NextItemHolder::Instance->IsCurrentFigure(this);
}

int Figure::Cost() const {
    return CoinSensor->GetPrice();
}

void Figure::SetTableSensor(Ref<TableSensor> tableSensor) {
    DisableColliders();
    _tableSensor = tableSensor;
    Object& slot = tableSensor->GetObject();
    slot.SetActive(true);
    tween::Kill(slot);

    // The slot comes to the figure; the table's layout then carries both into the row.
    Vec3 underFigure = GetObject().Position() - (GetItemPosition(tableSensor) - slot.Position());
    // The slot goes where its figure point meets the figure. With the figure at x 5, the slot at 2
    // and the item position at 2.5, the slot moves to 4.5. Its height stays as it was.
    underFigure.y = slot.Position().y;
    slot.SetPosition(underFigure);

    tableSensor->EnableVisual();
    if (!DontFixIndex) UITableOrderFixer::FixIndex(tableSensor);
    RefreshSlotLayout();
}

void Figure::RefreshSlotLayout() {
    UIImageLayoutConfigurer::Instance->ConfigureAll();
    SmoothLayoutManager::Instance->ForceUpdateLayout();
}

// Does nothing without a slot. The colliders that SetTableSensor switched off come back on here.
void Figure::ClearTable() {
    if (!_tableSensor) return;
    EnableColliders();
    _tableSensor->Clear();
}

Vec3 Figure::GetItemPosition(Ref<TableSensor> sensor) const {
    return GetItemPosition(sensor, IsUnlocked());
}

Vec3 Figure::GetItemPosition(Ref<TableSensor> sensor, bool isUnlocked) const {
    const Vec3 point = sensor->GetFigurePoint(isUnlocked)->Position();
    // The area offset shrinks with both the figure and the slot: an offset of 2 at figure scale
    // 0.5 and slot scale 0.8 takes 0.8 off the point, which centres the figure. The lift is added
    // in world units and is not scaled.
    return point - FigureOffset() * sensor->GetObject().WorldScale().x + SlotLift;
}

Vec3 Figure::FigureOffset() const {
    return Utils::AreaOffset(*_area) * TableController::GetFigureScale(this);
}

Vec3 Figure::GetLocalPositionInPlace(float additionalScale) const {
    return SlotLift - Utils::AreaOffset(*_area) * additionalScale;
}

void Figure::MoveToPlace(Ref<TableSensor> sensor, bool isFree) {
    SetSensorsState(!isFree, false);
    ToTable(sensor);
    _isLocked = false;
    CoinSensor->TableSensor = sensor;
    sensor->HandleAppearance(isFree);
}

void Figure::MoveToSensor(Ref<TableSensor> sensor) {
    ClearTable();
    // The slot keeps its place in the row during this move. The flag must be cleared afterwards,
    // or later calls of SetTableSensor would skip the reordering too.
    DontFixIndex = true;
    MoveToPlace(sensor, IsUnlocked());
    DontFixIndex = false;
}

void Figure::MoveToCenter(Ref<TableSensor> sensor) {
    if (IsOnTable) tween::DelayedCall(this, 0.02f, [this, sensor] { Pop(sensor); });
}

void Figure::Pop(Ref<TableSensor> sensor) {
    // `IsOnTable` would not do: it stays set during a drag. A drag that starts later kills the pop.
    if (GetObject().Parent() != &sensor->GetObject()) return;

    const float scale = TableController::GetFigureScale(this);
    // Grows past the goal and comes back: a figure of scale 0.5 goes to 0.6 and then to 0.5, while
    // it slides to its place during the way back.
    tween::Scale(GetObject(), scale * 1.2f, 0.2f).OnComplete(this, [this, scale] {
        tween::Scale(GetObject(), scale, 0.15f);
        // The goal is asked for anew each step, since a tap may turn the figure or the holder shift it meanwhile.
        tween::Float(GetObject(), 0, 1, 0.15f, [this, start = GetObject().LocalPosition()](float progress) {
            // The item position is in world space, but the figure is a child of the slot, so it is
            // converted before the blend. At progress 1 the figure is exactly on the current goal.
            const Vec3 goal = _tableSensor->GetObject().InverseTransformPoint(GetItemPosition(_tableSensor, true));
            GetObject().SetLocalPosition(Lerp(start, goal, progress));
        });
    });
}

// Shows at most one offer. Coins are offered only at level 1 and only if the price can be paid; a
// level 2 figure gets the RV sensor however many coins there are.
void Figure::HandleAppearance(bool free) {
    if (free) {
        RVSensorOff();
        CoinSensorOff();
    } else if (LEVEL == 1 && CoinSensor->CanBuy()) {
        CoinSensorOn();
        RVSensorOff();
    } else {
        RVSensorOn();
        CoinSensorOff();
    }
    if (_tableSensor) _tableSensor->ChangeBackground(free);
}

void Figure::HandleSensorAppearance() {
    if (_tableSensor) _tableSensor->HandleAppearance(true);
}

void Figure::SetSensorsState(bool isWithCoin, bool isWithRV) {
    IsWithCoin = isWithCoin;
    IsWithRV = isWithRV;
}

void Figure::RVSensorOn() {
    IsWithRV = true;
    if (_tableSensor) _tableSensor->RVSensorInternalOn();
}

void Figure::RVSensorOff() {
    IsWithRV = false;
    if (!_tableSensor) return;
    RefreshSlotLayout();
    _tableSensor->RVSensorInternalOff();
}

void Figure::CoinSensorOn() {
    IsWithCoin = true;
    CoinSensor->GetObject().SetActive(true);
    CoinSensor->InitPrice();
    if (_tableSensor) _tableSensor->CoinSensorInternalOn();
}

void Figure::CoinSensorOff() {
    IsWithCoin = false;
    CoinSensor->GetObject().SetActive(false);
    if (!_tableSensor) return;
    RefreshSlotLayout();
    _tableSensor->CoinSensorInternalOff();
}

void Figure::EnableDisableCoinCollider(bool enable) {
    CoinSensor->ChangeColliderState(enable);
}

void Figure::SetSensorScale(float scale) {
    CoinSensor->SetCanvasScale(scale);
}

// Unlocked figures keep their collider size.
void Figure::ConfigureSensorsColliders(float size) {
    if (!IsUnlocked()) CoinSensor->SetColliderSize(size);
}

}  // namespace game
