/*
 * Moves figures between board and table and keeps the grid lists in step. A refused drop goes to
 * the table if the finger is over it or no board place exists, and otherwise back to the
 * remembered cell. Going to the table always unregisters the figure and rebuilds the path; going
 * back registers it again. The loading methods set the same state directly, without sounds or
 * events.
 */
#include "engine/tween/Motion.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/figures/FigureRotationInGrid.h"
#include "game/figures/InputManager.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/ui/NoPlacePopupManager.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/Sounds.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

constexpr const char* ShownPopupKey = "shown_popup";

}  // namespace

void Figure::CalculateToTableOrPreviousPlace() {
    if (InputManager::IsRayToTableOrLastPlaceSensor(*_area) || !_isPreviosPlaceAvaible) {
        ToTable(true, false);
    } else {
        ReturnToBoard();
    }
}

void Figure::ToTable(bool tryToMerge, bool isLevel2Block) {
    if (tryToMerge && TableController::TryToMerge(this)) return;

    // A figure that came from a rewarded slot is accepted even when the table is full. If neither
    // holds, it goes back to the board.
    if (TableController::AnySpace() || PreviousRewardedSensor) {
        MarkBoundForTable();
        TableController::AddFigure(this, tryToMerge, isLevel2Block);
        PlaceToTable();
    } else {
        ShowNoPlacePopup();
        ReturnToBoard();
    }
}

void Figure::ToTable(Ref<TableSensor> point) {
    MarkBoundForTable();
    TableController::AddFigure(this, point, false);
    PlaceToTable();
}

void Figure::ToTableRewardedRoll(Ref<TableSensor> point, bool isEmpty, bool isLevel2Block) {
    if (isEmpty) {
        ToTable(false, isLevel2Block);
        return;
    }
    _isPreviosPlaceAvaible = false;
    IsOnTable = true;
    TableController::AddFigure(this, point, isLevel2Block);
    // This lets a later ToTable pass the space check until Drop clears it. Unlike
    // MarkBoundForTable, this route leaves _isMovingBack alone.
    PreviousRewardedSensor = point;
    PlaceToTable();
}

void Figure::ReturnToSlot() {
    // The figure's own slot is preferred; if it has been taken meanwhile, the table picks another
    // without trying a merge.
    if (_tableSensor && _tableSensor->IsEmpty) {
        ToTable(_tableSensor);
    } else {
        ToTable(false, false);
    }
}

void Figure::MarkBoundForTable() {
    _isPreviosPlaceAvaible = false;
    IsOnTable = true;
    _isMovingBack = true;
}

void Figure::PlaceToTable() {
    // The figure must leave the lists before the path is rebuilt, or its cells would still count.
    Unregister();
    MyPath::TryCreatePath(true);
    HapticManager::PlayHaptic(HapticStrength::Light);
    Sounds::Play(SoundTypes::BlockPlace, VolumeLevels::Medium);
    OnPlacedToTable.Invoke();
    if (_tableSensor) _tableSensor->EnableVisual();
    OnUsualCell();
}

void Figure::ShowNoPlacePopup() {
    if (DataSaver::Load(ShownPopupKey, false)) return;
    // Saved before showing, so the popup appears once per save.
    DataSaver::Save(ShownPopupKey, true);
    NoPlacePopupManager::Instance->Show();
}

void Figure::ReturnToBoard() {
    if (_rotationInGrid && _rotationInGrid->CanRotateBack()) {
        _rotationInGrid->RotateBackAndPlace();
    } else {
        ToPreviousPlace();
    }
}

int Figure::RestingAngle() const {
    // A touch turns a floating figure back at once; a release only once its turn has ended.
    const bool turnsBack = IsSelected ? _rotationInGrid && _rotationInGrid->CanRotateBack() : IsFloating();
    // Both ways of setting turnsBack test _rotationInGrid first, so it is not null when the angle
    // before the turn is read.
    return turnsBack ? _rotationInGrid->AngleBeforeWrongRotation() : _rotationAngle;
}

bool Figure::IsFloating() const {
    return _rotationInGrid && _rotationInGrid->IsFloating();
}

void Figure::ToPreviousPlace() {
    Sounds::Play(SoundTypes::BlockPlace, VolumeLevels::Medium);
    IsOnTable = false;
    _areaShowerPosition = _previousPosition;  // Or a saved game would hold the cell that was refused.
    // Registers the last accepted cell with the area as it is turned now, so a wrong turn has to
    // be undone beforehand, as ReturnToBoard does.
    Register(_previousAvaibleStartIndex, _area);
    FallOnto(_previousPosition);
    HapticManager::PlayHaptic(HapticStrength::Light);
    EventsManager::FireOnAddFigureToGrid();
    OnGrid.Invoke();
}

void Figure::FallOnto(Vec3 point) {
    // The figure jumps to hover height above the point, then drops in 0.2 seconds while its scale
    // returns to 1 in 0.1.
    GetObject().SetPosition(point + Up * InputManager::HoverHeight);
    tween::Scale(GetObject(), 1.0f, 0.1f);
    tween::Move(GetObject(), point, 0.2f).SetEase(_curve);
}

void Figure::Register(Vec2i startIndex, std::shared_ptr<std::vector<Vec2i>> area) {
    // The shared pointer is handed over, and RotateOnlyArea later writes into the vector behind
    // it.
    MyPath::AddBrickToList(GetObject(), {.StartIndex = startIndex, .Area = std::move(area), .Figure = this});
}

void Figure::Unregister() {
    MyPath::RemoveBrickFromList(GetObject());
    MyPath::RemoveFigureFromList(this);
}

void Figure::RemoveFromPath() {
    if (!MyPath::IsBrickInList(GetObject())) return;
    Unregister();
    MyPath::TryCreatePath(true);
}

void Figure::PlaceToSpecificIndex(Vec2i startIndex) {
    Register(startIndex, _area);
    _previousStartIndex = startIndex;
    // RememberPlace copies _areaShowerPosition, and the last line uses that copy, so this order
    // matters.
    _areaShowerPosition = Utils::RoundTO2(Utils::PathToWorldPoint(startIndex));
    RememberPlace(startIndex);  // A tap turns the figure from here.
    GetObject().SetPosition(_previousPosition);
}

void Figure::RotateForLoading(int rotation) {
    for (int turn = 0; turn < rotation / 90; ++turn) {
        // The angle steps first because bricks with an additional collider take it over in
        // RotateArea. A rotation of 270 makes three turns, and the duration of 0 sets the bricks
        // at once.
        StepRotationAngle();
        RotateArea(true, 0);
    }
}

void Figure::PlaceOnGrid(Vec3 position, Vec3 gridPosition) {
    _areaShowerPosition = gridPosition;
    GetObject().SetPosition(position);
    IsOnTable = false;
    _isPreviosPlaceAvaible = true;
    IsNotUsed = false;
}

void Figure::PlaceToGridForLoading(Vec2i startPoint) {
    // Stores the current _areaShowerPosition, which PlaceOnGrid sets, so that has to run first.
    RememberPlace(startPoint);
    Register(startPoint, _area);
    _canPlace = true;
}

}  // namespace game
