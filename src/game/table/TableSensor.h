#pragma once

#include <array>
#include <string>
#include <vector>

#include "services/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class CoinSensor;
class EnvironmentImageChanger;
class Figure;
class RVSensor;
class SmoothMoveInfo;

/// One slot of the table. It holds at most one figure and takes the touches for it: a tap turns the figure, and a
/// moving finger is handed over to it as a drag. It also shows the slot's background, outline and locks.
class TableSensor : public Component {
public:
    Ref<RectTransform> Rect;
    Ref<engine::Image> Image;
    Ref<Object> Visual;  ///< Hidden during a wave.
    Ref<EnvironmentImageChanger> BackgroundChanger;
    Ref<Object> FigurePoint;
    Ref<Object> LockedFigurePoint;
    std::vector<Ref<engine::Image>> Visuals;  ///< Fade in when a figure arrives from the holder.
    Ref<Object> SensorsParent;                ///< Of the two locks.
    Ref<SmoothMoveInfo> MoveInfo;
    Ref<engine::Image> level2Outline;
    Ref<RectTransform> level2OutlineRect;
    std::array<std::string, 2> outlineSprites;  ///< For fewer than four open slots, and for four or more.
    std::array<float, 2> outlineSizes{};        ///< Widths, in the same order.
    Ref<RVSensor> RvSensor;
    Ref<game::CoinSensor> CoinSensor;

    bool IsEmpty = true;
    bool IsSelected = false;  ///< A press on the slot is in progress.
    bool IsDrag = false;      ///< That press has been handed to the figure.
    /// Tells whether fewer than four slots are open.
    Callback<bool> OnChangedBackground;

    // The figure

    void AddFigure(Ref<Figure> figure);
    /// The slot goes on remembering the figure.
    void Clear() { IsEmpty = true; }
    /// The figure last put here, even if it has left.
    Ref<Figure> GetFigure() const { return _figure; }
    Ref<Object> GetFigurePoint(bool isUnlocked) const { return isUnlocked ? FigurePoint : LockedFigurePoint; }
    void MoveFigureToCenter();
    void HandleAppearance(bool free);
    /// The figure has been lifted out of this slot, and may yet come back.
    bool IsFigureInHand() const;
    bool IsOpen() const { return GetObject().IsActiveSelf(); }

    // Touch

    void OnMouseDown();
    void EnableForceRotation() { _forceRotationEnabled = true; }
    void DisableTableSensor();
    void EnableTableSensor();

    // Locks: the figure keeps the flags, and calls the `Internal` ones back to show and hide the slot's badges.

    void RVSensorOn();
    void RVSensorOff();
    void CoinSensorOn();
    void CoinSensorOff();
    void RVSensorInternalOn();
    void RVSensorInternalOff();
    void CoinSensorInternalOn();
    void CoinSensorInternalOff();
    void SetSensorsColliders(float size);
    /// The figure is coin-locked and the player can pay for it.
    bool CanBuy() const;
    void DisableCoinSensorCollider();
    void EnableCoinSensorCollider();
    /// The figure's lock ignores its next tap.
    void DisableTempSensors();

    // Look

    void BlockOutline(bool show);
    void SetOutlineSize(bool is3);
    void ChangeBackground(bool isUnlocked);
    void UpdateBackground();
    void ChangeVisualsState(bool enabledState);
    void SetSizeX(float cellSize);
    void EnableVisual();
    void DisableVisualForActive();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override { OnMouseDown(); }
    void OnPointerUp() override;
    bool CanTurnFigure() const;
    void RemoveLocks();
    void HideForWave();

    Ref<Figure> _figure;
    Ref<Collider> _collider;
    Vec2 _clickStartPos{0};
    bool _forceRotationEnabled = false;
    bool _isVisualsEnabled = true;
};

}  // namespace game
