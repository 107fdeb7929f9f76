/*
 * Turns a figure on the board by quarter turns, settling the outcome on the path grid before
 * anything moves. A tap takes the figure off the grid, probes the turned cells and registers them
 * at once if they fit; chained tweens then only play out that result. After a misfit the figure
 * floats, while the pivot, angle and cells from before the first misfit are kept for further taps
 * and for turning back. LateUpdate and the tween callbacks share the same flags, so the order in
 * which these are set matters.
 */
#include "game/figures/FigureRotationInGrid.h"

#include "engine/input/Input.h"
#include "engine/tween/Motion.h"
#include "game/board/BorderManager.h"
#include "game/board/Utils.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"

namespace game::VersionB {
namespace {

constexpr float HoverHeight = 4;
constexpr float HoverScale = 1.1f;
// Seconds.
constexpr float LiftTime = 0.15f;
constexpr float TurnTime = 0.1f;
constexpr float TurnBackTime = 0.11f;
constexpr float LongestInstantTurn = 0.02f;

}  // namespace

FigureRotationInGrid::FigureRotationInGrid(RotationData data)
    : _figure(data.Figure),
      RotationPivot(data.RotationPivot),
      bricks(std::move(data.Bricks)),
      RotateArea(std::move(data.RotateArea)),
      RotateOnlyArea(std::move(data.RotateOnlyArea)),
      RotateVisually(std::move(data.RotateVisually)),
      _prevArea(_figure->GetArea()) {}

// The tap

void FigureRotationInGrid::RotateInGrid() {
    HideCantPlace();
    StopAnimations();
    ClearGridPlace();
    TrySavePreviousIndex();
    // The grid is cleared before the probe, which registers the figure again if the turn fits. The
    // new cells are thus taken before the animation starts.
    const RotationCacheData turn = ProbeAndApply();
    _tappedWhileRotating = false;
    _isRotating = true;
    _isNextWrongRotation = !turn.IsValid;

    Object& object = _figure->GetObject();
    tween::Scale(object, HoverScale, LiftTime);
    tween::Move(object, turn.HoverPoint, LiftTime).OnComplete(_figure, [this, turn] { AnimateTurn(turn); });
    // The probe has read this flag and perhaps set it. It stays clear during the lift, while
    // _isNextWrongRotation marks the misfit, and AnimateTurn sets it again.
    _hasWrongRotation = false;
    EventsManager::FireOnFigureRotateInGrid();
}

RotationCacheData FigureRotationInGrid::ProbeAndApply() {
    // Everything here is read before the turn changes it. In the wrong state PreviousCenter is the
    // pivot from before the first misfit, so that it matches the start cell, which is still the
    // last legal one.
    RotationCacheData turn{
        .EndIndex = _figure->PreviousAvaibleStartIndex(),
        .PreviousCenter = GetCenterIndex(),
        .AngleBefore = _figure->RotationAngle(),
        .HadWrongRotation = _hasWrongRotation,
        .HoverPoint = GetHoverPoint(),
    };
    if (!_hasWrongRotation) _prevArea = _figure->GetArea();

    const bool shiftsHoverCell = ShiftsHoverCell();
    // Unlike PreviousCenter, this is the pivot of the present shape even in the wrong state,
    // because the hover cell moves on with each turn.
    const Vec2i pivotBefore = FindCenterIndex();
    _figure->StepRotationAngle();
    turn.AreaData = RotateOnlyArea(true);
    if (shiftsHoverCell) _previousRotationIndex += pivotBefore - FindCenterIndex();
    // Moves the start cell so that the pivot stays on the same board cell. With start (3,3) and a
    // pivot that goes from (1,0) to (0,1), the start becomes (4,2), and the pivot is at (4,3)
    // before and after.
    if (_figure->ChangeIndexInRotation()) turn.EndIndex += turn.PreviousCenter - FindCenterIndex();
    turn.EndIndex += GetIndexOffset();
    _previousRotationIndex += GetIndexOffset();
    turn.RotationEndPoint = GetItemPositionForHovering(_previousRotationIndex);

    turn.IsValid = TryToPlaceAfterRotation(turn.EndIndex, false, [&] {
        _positionOnWrongRotation = _figure->PreviousAvaibleStartIndex();
        // A further misfit must not overwrite the pivot and angle from before the first one, or
        // turning back could end at another misfit.
        if (turn.HadWrongRotation) return;
        _centerIndexOnWrongRotation = turn.PreviousCenter;
        _angleBeforeWrongRotation = turn.AngleBefore;
        _previousRotationIndex = turn.EndIndex;
    });
    return turn;
}

void FigureRotationInGrid::AnimateTurn(const RotationCacheData& turn) {
    RotateBlocksVisually(turn.AreaData, TurnTime);
    if (!turn.IsValid) SetWrongRotation();
    BorderManager::ShowArea(turn.EndIndex, _figure->GetArea(), turn.IsValid);
    tween::Move(_figure->GetObject(), turn.RotationEndPoint, TurnTime)
        .SetEase(Ease::Linear)
        .OnComplete(_figure, [this, turn] { FinishTurn(turn); });
}

void FigureRotationInGrid::RotateBlocksVisually(const AreaRotationData& areaData, float duration) {
    _figure->AnnounceTurn();
    RotateVisually(areaData, duration);
}

void FigureRotationInGrid::FinishTurn(const RotationCacheData& turn) {
    _isRotating = false;
    if (turn.IsValid) {
        Settle();
        return;
    }
    ShowWrongPlace(turn.EndIndex);
    if (!_tappedWhileRotating) return;
    // LateUpdate may have turned the figure back before this runs, which clears
    // _tappedWhileRotating, so the state is checked again.
    tween::DelayedCall(_figure, 0.2f, [this] {
        // A figure that has been grabbed meanwhile is put right by its release.
        if (!_tappedWhileRotating || _isRotating || _figure->IsSelected) return;
        ClearGridPlace();
        RotateBackAndPlace();
    });
}

void FigureRotationInGrid::Settle() {
    Object& object = _figure->GetObject();
    tween::Scale(object, 1.0f, LiftTime);
    tween::Move(object, _figure->GetGridPos(), LiftTime);
    EventsManager::FireOnAddFigureToGrid();
    _figure->FireOnGrid();
}

void FigureRotationInGrid::ShowWrongPlace(Vec2i cell) {
    _figure->OnUsualCell();
    BorderManager::ShowArea(cell, _figure->GetArea(), false);
    ChangeCantRotateVisuals(true);
}

// Turning back

void FigureRotationInGrid::LateUpdate() {
    // The battle key counts as a touch. A floating figure would be missing from the wave's route and from the save.
    const bool byKey = input::KeyPressed(Key::Space);
    if (_isRotating && _isNextWrongRotation && !_tappedWhileRotating) {
        if (!input::PointerHeld() && !byKey) return;
        // The touch may start a wave or grab another figure, so the grid must not wait for the animation.
        _tappedWhileRotating = true;
        // The old cells are registered again while the figure still shows its failed turn.
        // FinishTurn starts the turn back later.
        ReturnPreviousArea();
    } else if (_hasWrongRotation && !_figure->IsSelected && (input::PointerPressed() || byKey)) {
        // ReturnPreviousArea has registered the old cells in this case, so they come off before
        // the figure is placed anew.
        if (_tappedWhileRotating) ClearGridPlace();
        RotateBackAndPlace();
    }
}

void FigureRotationInGrid::ReturnPreviousArea() {
    SetPlace(_positionOnWrongRotation);
    // The figure's own area is already the turned one, so a copy of the saved cells is registered
    // instead.
    _figure->Register(_positionOnWrongRotation, std::make_shared<std::vector<Vec2i>>(_prevArea));
}

// False once another start cell has been remembered, as the saved angle then belongs to a
// different place.
bool FigureRotationInGrid::CanRotateBack() const {
    return _hasWrongRotation && _figure->PreviousAvaibleStartIndex() == _positionOnWrongRotation;
}

void FigureRotationInGrid::RotateBackAndPlace() {
    HideCantPlace();
    StopAnimations();
    const Vec2i cell = _figure->PreviousAvaibleStartIndex();
    _previousRotationIndex = cell;
    _isNextWrongRotation = false;
    ClearWrongRotation();
    _isRotating = true;

    const int current = _figure->RotationAngle() / 90;
    const int before = _angleBeforeWrongRotation / 90;
    // Steps go one way only, so undoing one means completing the circle: from 90 back to 0 gives
    // (0 - 1 + 4) % 4 = 3. Adding 4 keeps the sum positive. After four misfits in a row the angles
    // are equal and the result is 0.
    const int quarterTurns = (before - current + 4) % 4;
    log::Error("Current: {}, before: {}, toRotate: {}", current, before, quarterTurns - 1);
    // Does all but the last quarter turn; the last one also moves the figure over its old cell.
    // With no turns to make, the loop gets -1 and does nothing.
    RotateToMakeSame(quarterTurns - 1);
    if (quarterTurns > 0) RotateInGrid(TurnTime, false);

    const bool placed = TryToPlaceAfterRotation(cell, false, [this] {
        log::Error("Previous {} was also wrong rotation (it shouldn't have been)", _figure->GetObject().name);
    });
    // The cells are registered already. The wait is slightly longer than TurnTime, so that the
    // figure comes down only after the last quarter turn. The target is the object whose tweens
    // StopAnimations kills.
    tween::DelayedCall(_figure, TurnBackTime, [this, cell, placed] {
        FinishTurnBack(cell, placed);
    }).SetTarget(_figure->GetObject());
}

void FigureRotationInGrid::RotateToMakeSame(int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) {
        RotateArea(false, 0.2f);
        _figure->StepRotationAngle();
    }
}

void FigureRotationInGrid::RotateInGrid(float time, bool changeIndex) {
    if (_figure->FigureType() != FigureType::block) return;
    _figure->AnnounceTurn();
    _figure->StepRotationAngle();

    const bool immediate = time <= LongestInstantTurn;
    const bool shiftsHoverCell = changeIndex && ShiftsHoverCell();
    const Vec2i pivotBefore = FindCenterIndex();
    RotateArea(immediate, time);
    if (shiftsHoverCell) _previousRotationIndex += pivotBefore - FindCenterIndex();
    _previousRotationIndex += GetIndexOffset();

    const Vec3 hoverPoint = GetItemPositionForHovering(_previousRotationIndex);
    if (immediate) {
        _figure->GetObject().SetPosition(hoverPoint);
    } else {
        tween::Move(_figure->GetObject(), hoverPoint, time).SetEase(Ease::Linear);
    }
}

void FigureRotationInGrid::FinishTurnBack(Vec2i cell, bool placed) {
    _isRotating = false;
    if (placed) {
        BorderManager::ShowArea(cell, _figure->GetArea(), true);
        Settle();
    } else {
        log::Error("Previous position shouldn't have been blocked");
        ShowWrongPlace(cell);
    }
}

// The path grid

bool FigureRotationInGrid::TryToPlaceAfterRotation(Vec2i cell, bool showAreaOnCanPlace,
                                                   const std::function<void()>& onWrongRotation) {
    // On a misfit SetPlace is skipped, so the last legal cell stays the remembered one.
    if (!MyPath::CanPlaceBrick(cell, _figure->GetArea()) || _figure->FigureType() != FigureType::block) {
        if (onWrongRotation) onWrongRotation();
        SetWrongRotation();
        return false;
    }
    SetPlace(cell);
    if (showAreaOnCanPlace) BorderManager::ShowArea(cell, _figure->GetArea(), true);
    _figure->Register(cell, _figure->_area);
    return true;
}

void FigureRotationInGrid::SetPlace(Vec2i cell) {
    _figure->SetAreaShowerPosition(Utils::PathToWorldPoint(cell));
    _figure->RememberPlace(cell);
}

void FigureRotationInGrid::ClearGridPlace() {
    BorderManager::ClearShowArea();
    _figure->Unregister();
}

// Pivots and hover points

Vec2i FigureRotationInGrid::FindCenterIndex() const {
    if (_figure->PivotType() == RotationPivotType::CustomPivot) return RotationPivot->RotationPivot;
    if (_figure->PivotType() == RotationPivotType::CanonnBased) {
        // A brick's index picks its cell, so bricks and area must keep the same order. Without a
        // cannon the middle of the figure is used.
        for (std::size_t index = 0; index < bricks.size(); ++index) {
            if (bricks[index]->HasCannon()) return _figure->GetArea().at(index);
        }
    }
    return (Utils::AreaMaxRange(_figure->GetArea()) + 1) / 2;
}

// A quarter turn swaps the figure's extents, so the middle of the previous shape is the present
// one with x and y exchanged: (2,0) comes from (0,2).
Vec2i FigureRotationInGrid::FindPreviousCenterIndex() const {
    const Vec2i center = FindCenterIndex();
    return {center.y, center.x};
}

Vec2i FigureRotationInGrid::GetCenterIndex() const {
    return _hasWrongRotation ? _centerIndexOnWrongRotation : FindCenterIndex();
}

bool FigureRotationInGrid::IsNotCalculatedPivot() const {
    return _figure->PivotType() != RotationPivotType::Calculated;
}

bool FigureRotationInGrid::ShiftsHoverCell() const {
    return _figure->ChangeIndexInRotation() &&
           (IsSimpleShape(Utils::AreaMaxRange(_figure->GetArea())) || IsNotCalculatedPivot());
}

Vec2i FigureRotationInGrid::GetIndexOffset() const {
    if (!_figure->OverrideIndexOffsetInRotation()) return Vec2i(0);
    const std::vector<IndexOffset>& offsets = _figure->RotationOffset();
    const auto entry = std::ranges::find(offsets, _figure->RotationAngle(), &IndexOffset::Rotation);
    return entry == offsets.end() ? Vec2i(0) : entry->Offset;
}

// In the wrong state the figure floats over a cell of its own, which must not be reset to the last
// legal one.
void FigureRotationInGrid::TrySavePreviousIndex() {
    if (!_hasWrongRotation) _previousRotationIndex = _figure->PreviousAvaibleStartIndex();
}

Vec3 FigureRotationInGrid::GetItemPositionForHovering(Vec2i cell) {
    return Utils::PathToWorldPoint(cell) + Up * HoverHeight;
}

Vec3 FigureRotationInGrid::GetHoverPoint() const {
    return _hasWrongRotation ? GetItemPositionForHovering(_previousRotationIndex)
                             : _figure->PreviousPosition() + Up * HoverHeight;
}

void FigureRotationInGrid::ChangeCantRotateVisuals(bool enabled) {
    for (const Ref<BrickFigure>& brick : bricks) brick->CantPlaceVisual()->SetActive(enabled);
}

void FigureRotationInGrid::StopAnimations() {
    tween::Kill(_figure->GetObject());
}

}  // namespace game::VersionB
