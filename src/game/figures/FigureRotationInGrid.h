#pragma once

#include "game/figures/RotationData.h"

namespace game::VersionB {

/// The result of trying one quarter turn on the board.
struct RotationCacheData {
    Vec2i EndIndex{0};        ///< The start cell at which the turned figure was tried.
    Vec2i PreviousCenter{0};  ///< The pivot before the turn.
    int AngleBefore = 0;
    bool HadWrongRotation = false;
    Vec3 HoverPoint{0};        ///< Where the figure is lifted to.
    Vec3 RotationEndPoint{0};  ///< Where it floats after the turn.
    bool IsValid = false;
    AreaRotationData AreaData;

    // Not filled in by the probe.
    bool CanPlace = false;
    Vec2i FirstOffset{0};
    Vec2i SecondOffset{0};
};

/// Turns a figure that stands on the board. A turn that fits is placed at once. One that does not leaves the figure
/// floating off the path grid (the wrong state), until a tap tries the next turn or a touch elsewhere turns it back.
/// Owned by its figure.
class FigureRotationInGrid {
public:
    explicit FigureRotationInGrid(RotationData data);

    /// Tries one quarter turn.
    void RotateInGrid();
    /// Watches for touches during and after a turn that does not fit.
    void LateUpdate();
    /// Back to the angle and the place from before the first turn that did not fit.
    void RotateBackAndPlace();
    bool CanRotateBack() const;
    int AngleBeforeWrongRotation() const { return _angleBeforeWrongRotation; }
    bool IsRotating() const { return _isRotating; }
    /// Off the path grid after a turn that does not fit, from the start of that turn until something puts it back.
    bool IsFloating() const { return _hasWrongRotation || (_isRotating && _isNextWrongRotation); }

    void SetWrongRotation() { _hasWrongRotation = true; }
    void ClearWrongRotation() { _hasWrongRotation = _tappedWhileRotating = false; }
    void ChangeCantRotateVisuals(bool enabled);
    void HideCantPlace() { ChangeCantRotateVisuals(false); }
    void ClearPrevState() { ChangeCantRotateVisuals(false); }
    void TrySavePreviousIndex();

    /// The pivot, relative to the start cell.
    Vec2i FindCenterIndex() const;
    Vec2i FindPreviousCenterIndex() const;
    /// In the wrong state, the pivot from before the first turn that did not fit.
    Vec2i GetCenterIndex() const;
    /// One row or one column.
    static bool IsSimpleShape(Vec2i maxRange) { return maxRange.x == 0 || maxRange.y == 0; }
    bool IsNotCalculatedPivot() const;

private:
    RotationCacheData ProbeAndApply();
    void AnimateTurn(const RotationCacheData& turn);
    void FinishTurn(const RotationCacheData& turn);
    void RotateBlocksVisually(const AreaRotationData& areaData, float duration);
    void RotateInGrid(float time, bool changeIndex);
    void RotateToMakeSame(int quarterTurns);
    void FinishTurnBack(Vec2i cell, bool placed);
    bool TryToPlaceAfterRotation(Vec2i cell, bool showAreaOnCanPlace, const std::function<void()>& onWrongRotation);
    void SetPlace(Vec2i cell);
    void Settle();
    void ShowWrongPlace(Vec2i cell);
    void ReturnPreviousArea();
    void ClearGridPlace();
    void StopAnimations();

    bool ShiftsHoverCell() const;
    Vec2i GetIndexOffset() const;
    static Vec3 GetItemPositionForHovering(Vec2i cell);
    Vec3 GetHoverPoint() const;

    Ref<Figure> _figure;
    Ref<FigureRotationPivot> RotationPivot;
    std::vector<Ref<BrickFigure>> bricks;
    std::function<void(bool, float)> RotateArea;
    std::function<AreaRotationData(bool)> RotateOnlyArea;
    std::function<void(const AreaRotationData&, float)> RotateVisually;

    bool _hasWrongRotation = false;
    Vec2i _centerIndexOnWrongRotation{0};
    Vec2i _positionOnWrongRotation{0};  ///< The last start cell that fitted.
    int _angleBeforeWrongRotation = 0;
    Vec2i _previousRotationIndex{0};  ///< The cell that the figure floats over.
    bool _isRotating = false;
    bool _isNextWrongRotation = false;  ///< The running turn will not fit.
    bool _tappedWhileRotating = false;
    std::vector<Vec2i> _prevArea;  ///< The cells before the last turn that started from a legal place.
};

}  // namespace game::VersionB
