/*
 * Turns pointer input into a drag. A press arms the figure, Update polls it while it is selected,
 * and moving past the click distance starts the drag. From then on the figure follows the sensor
 * hit every frame, while the cell below is judged again only when its start index changes. The
 * verdict stays in _canPlace, _previousStartIndex and the remembered place, which the release
 * reads to choose between landing, merging and going back.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/board/BorderManager.h"
#include "game/figures/Figure.h"
#include "game/figures/FigureRotationInGrid.h"
#include "game/figures/FigureTableDetector.h"
#include "game/figures/InputManager.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/towers/Cannon.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr float TableCheckInterval = 0.05f;  // Game seconds.

}  // namespace

void Figure::Press() {
    const bool hasStarted = _rotationInGrid != nullptr;
    if (!hasStarted || IsWaveStartded || _isDestroyed || _isLocked || _isWatchingAd) return;
    if (_rotationInGrid->IsRotating() || GamePlayPanelUI::IsPointerOverUIObject()) return;

    // Cleared so that a release before BeginDrag counts as a tap. NoCell makes the first cell
    // reached count as new.
    _isDrag = false;
    IsSelected = true;
    _clickStartPos = input::PointerPosition();
    _previousStartIndex = NoCell;
    HapticManager::PlayHaptic(HapticStrength::Light);
    _rotationInGrid->ChangeCantRotateVisuals(false);
}

void Figure::Update() {
    if (!IsSelected || _isLocked || _isDestroyed || _isWatchingAd) return;
    // The release comes before the wave check, so a figure held while a wave starts can still be
    // let go.
    if (input::PointerReleased()) {
        MyOnMouseUp();
        return;
    }
    if (IsWaveStartded || !_canDrag) return;

    if (!_isDrag && HasLeftPressPoint()) BeginDrag();
    if (_isDrag) {
        CheckTable();
        FollowFinger();
    }
}

bool Figure::HasLeftPressPoint() {
    _clickStopPos = input::PointerPosition();
    const Ref<Camera> camera = Camera::Main();
    // Both points are converted first, so the threshold is a world distance, not a number of
    // pixels. Reaching it exactly already starts the drag.
    return Distance(camera->ScreenToWorldPoint(_clickStartPos), camera->ScreenToWorldPoint(_clickStopPos)) >=
           GameManager::DistanceOfClick();
}

void Figure::BeginDrag() {
    Sounds::Play(SoundTypes::BlockGrab, VolumeLevels::Medium);
    tween::Kill(GetObject());  // A fall or a pop that is still running would fight the finger.
    if (IsOnTable) {
        if (_tableSensor) {
            _tableSensor->DisableVisualForActive();
            _tableSensor->BlockOutline(false);
        }
        TableController::RemoveFigure(this);
    }
    _isDrag = true;
    checkDetectorTimer = 0;
    _rotationInGrid->HideCantPlace();
    OnDragStarted.Invoke();
    EventsManager::FireOnFigureDragStrart();
    MyPath::IsFigureInMagicSquarePar(this);
}

void Figure::OnDrag() {
    // Partners already at MaxLevel, or without a cannon, get no merge hint.
    for (const Ref<Figure>& candidate : MyPath::GetSameFigure(this)) {
        if (candidate->LEVEL < MaxLevel && candidate->Cannon()) candidate->Cannon()->MergeInfo();
    }
}

void Figure::CheckTable() {
    // The step is scaled by game time, so a factor of 0 stops the checks. With steps of 0.02 the
    // timer runs 0.02, 0.04, 0.06: the third frame checks, and the reset drops the extra 0.01.
    checkDetectorTimer += Time::Delta() * TimeManager::Time();
    if (checkDetectorTimer < TableCheckInterval) return;
    _tableDetector->Dragging();
    checkDetectorTimer = 0;
}

void Figure::FollowFinger() {
    const std::optional<InputManager::SensorHit> hit = InputManager::IsRayToSensor(*_area);
    if (!hit) {
        ForgetCell();
        return;
    }
    GetObject().SetPosition(hit->figurePosition);
    if (hit->startIndex == _previousStartIndex) return;

    // Set before EvaluateCell, because RememberPlace copies this position for an accepted cell.
    _areaShowerPosition = hit->areaShowerPosition;
    _previousStartIndex = hit->startIndex;
    _canPlace = false;
    EvaluateCell(hit->startIndex);
}

void Figure::ForgetCell() {
    // This runs on every frame without a hit, and RemoveFromPath returns early once the figure is
    // off the grid, so the path is rebuilt only once. Resetting the index below makes a return to
    // the same cell count as a new one.
    RemoveFromPath();
    _canPlace = false;
    _previousStartIndex = NoCell;
    BorderManager::ClearShowArea();
    GamePlayPanelUI::CantMergeAlert();
}

void Figure::EvaluateCell(Vec2i startIndex) {
    // The figure leaves the grid before the merge test. Its own cells would otherwise hide a partner, and the
    // preview would show red where the release merges.
    const bool wasRegistered = MyPath::IsBrickInList(GetObject());
    Unregister();

    if (MyPath::CanMerge(startIndex, this)) {
        BorderManager::ClearShowArea();
        GamePlayPanelUI::MergeAlert();
        // _canPlace is still false here. The release finds the partner again through CanMerge with
        // _previousStartIndex.
        return;
    }
    if (MyPath::IsInside(startIndex, *_area)) EvaluateInsideCell(startIndex);
    if (!_canPlace) {
        BorderManager::ShowArea(startIndex, *_area, false);
        // Only a figure that was registered a moment ago can have shaped the path, so otherwise
        // there is nothing to rebuild.
        if (wasRegistered) MyPath::TryCreatePath(true);
    }
    GamePlayPanelUI::CantMergeAlert();
}

void Figure::EvaluateInsideCell(Vec2i startIndex) {
    if (!IsAllowedByPreSet(startIndex)) return;

    if (_type == game::FigureType::block && MyPath::CanPlaceBrick(startIndex, *_area)) {
        RememberPlace(startIndex);
        BorderManager::ShowArea(startIndex, *_area, true);
        // A block joins the grid while it is still held. A hammer only has its place remembered
        // and is not registered here.
        Register(startIndex, _area);
        _canPlace = true;
    } else if (_type == game::FigureType::hammer && MyPath::IsHammer(startIndex, *_area)) {
        RememberPlace(startIndex);
        BorderManager::ShowHammer(startIndex);
        _canPlace = true;
    }
}

bool Figure::IsAllowedByPreSet(Vec2i startIndex) const {
    if (!_isLocationPreSet) return true;
    // An empty list allows every turn. Otherwise the quarter turn must be listed: 270 degrees
    // gives 3.
    const bool turnAllowed = _preSetRotations.empty() || std::ranges::count(_preSetRotations, _rotationAngle / 90) > 0;
    return startIndex == _preSetLocation && turnAllowed;
}

void Figure::RememberPlace(Vec2i startIndex) {
    // ToPreviousPlace returns to this pair, so both must change together. During a drag it holds
    // the last accepted cell, not the one the drag began on.
    _previousPosition = _areaShowerPosition;
    _previousAvaibleStartIndex = startIndex;
}

}  // namespace game
