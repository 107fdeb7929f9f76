#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Curve.h"
#include "game/figures/CanonData.h"
#include "game/figures/FigureType.h"
#include "game/figures/RotationData.h"
#include "services/Prelude.h"

namespace game {

class AttackModule;
class BrickFigure;
class Cannon;
class CoinSensor;
class Hammer;
class TableSensor;
class TeslaModule;
enum class CellType;

namespace VersionB {
class FigureRotationInGrid;
class FigureTableDetector;
}  // namespace VersionB

/// A few bricks that the player takes from the table, drags onto the board, turns, and merges with an equal figure
/// into one of the next level. Its bricks carry the towers.
///
/// Cell k of `_area`, brick k and child k of the object correspond; a brick sits at local (2 * column, y, 2 * row).
/// One more child follows the bricks (two with a custom pivot), and nothing else may be parented to the figure.
class Figure : public Component {
public:
    static constexpr int MaxLevel = 5;
    /// The one-cell kind, which the table enlarges while it is dragged.
    static constexpr int SingleCellID = 13;
    /// What `StartIndex` is while a pressed figure is over no cell.
    static inline const Vec2i NoCell{999, 999};

    Figure();
    ~Figure() override;

    // Template values

    int ID = 0;  ///< The kind, from 1. Only figures of one kind merge.
    int LEVEL = 1;
    /// (column, row) offsets from the start cell. Shared with the path grid, which so sees a turn at once.
    std::shared_ptr<std::vector<Vec2i>> _area = std::make_shared<std::vector<Vec2i>>();
    game::FigureType _type = game::FigureType::block;
    std::vector<Ref<BrickFigure>> bricks;
    std::vector<Ref<game::Cannon>> _cannons;  ///< The main cannon, then the extra ones.
    std::vector<Ref<Collider>> _myColliders;
    std::vector<Ref<MeshRenderer>> brickMeshRenderers;
    std::shared_ptr<Material> _figureMaterial;  ///< What the bricks go back to after a freeze cell.
    std::shared_ptr<Material> _freezMaterial;
    std::shared_ptr<Material> _metalMaterial;
    std::vector<Ref<Object>> fireParticle;
    std::vector<Ref<Object>> poisonParticle;
    Ref<game::CoinSensor> CoinSensor;  ///< The figure's own price tag.
    Curve _curve{{0, 0}, {1, 1}};      ///< The ease of the drop onto a cell.
    VersionB::RotationPivotType RotationPivotType = VersionB::RotationPivotType::Calculated;
    Ref<VersionB::FigureRotationPivot> RotationPivot;
    bool changeIndexInRotation = true;  ///< A turn on the board keeps the pivot in place, not the start cell.
    bool overrideIndexOffsetInRotation = false;
    std::vector<VersionB::IndexOffset> RotationOffsets;

    // State that the table and the lessons also write

    bool IsOnTable = false;  ///< Stays set during a drag out of a slot, until the figure lands on the board.
    bool IsWithCoin = false;
    bool IsWithRV = false;
    bool IsNotUsed = false;
    bool RefusesMerges = false;  ///< With figures on the board.
    bool DontFixIndex = false;   ///< Entering a slot leaves the order of the slots alone.
    bool IsSelected = false;     ///< From a press until its release has been handled.
    bool IsWaveStartded = false;
    Ref<TableSensor> PreviousRewardedSensor;  ///< The reward slot that the figure was dealt into.
    Ref<Hammer> hammer;

    Callback<> OnDragStarted;
    Callback<> OnGrid;  ///< Landed on the board: dropped, sent back, or turned.
    Callback<> OnUpgraded;
    Callback<> OnPlacedToTable;
    Callback<> OnRotationStarted;  ///< A tap began a turn on the board.

    // Queries and switches

    int GetID() const { return ID; }
    int Level() const { return LEVEL; }
    int GetLevel() const { return LEVEL; }
    game::FigureType FigureType() const { return _type; }
    const std::vector<Vec2i>& GetArea() const { return *_area; }
    int RotationAngle() const { return _rotationAngle; }  ///< 0, 90, 180 or 270.
    /// The angle on its last place: a release there undoes a turn that did not fit.
    int RestingAngle() const;
    /// Left off the path grid by a turn that does not fit, until a touch turns it back onto its last place.
    bool IsFloating() const;
    /// The start cell that the figure was last dragged over.
    Vec2i StartIndex() const { return _previousStartIndex; }
    /// The world point of the start cell that the figure hovers over or stands on.
    Vec3 GetGridPos() const { return _areaShowerPosition; }
    Vec3 GetFigurePosition() const { return GetObject().Position(); }
    /// The last start cell at which the figure fitted: where it goes back to.
    Vec2i PreviousAvaibleStartIndex() const { return _previousAvaibleStartIndex; }
    Vec3 PreviousPosition() const { return _previousPosition; }
    bool IsPreviousPlaceAvailable() const { return _isPreviosPlaceAvaible; }
    bool IsInTable() const { return IsOnTable; }
    bool IsSelectedFigure() const { return IsSelected; }
    bool IsNotUsed2() const { return IsNotUsed; }
    bool IsUnlocked() const { return !IsWithCoin && !IsWithRV; }
    bool IsMovingBack() const { return _isMovingBack; }
    bool HasSpecialCell() const { return _hasSpecialCell; }
    game::CellType CellType() const { return _cellType; }
    std::shared_ptr<Material> MetalMaterial() const { return _metalMaterial; }
    bool ChangeIndexInRotation() const { return changeIndexInRotation; }
    bool OverrideIndexOffsetInRotation() const { return overrideIndexOffsetInRotation; }
    VersionB::RotationPivotType PivotType() const { return RotationPivotType; }
    const std::vector<VersionB::IndexOffset>& RotationOffset() const { return RotationOffsets; }

    void SetIsNotUsed2(bool isNotUsed) { IsNotUsed = isNotUsed; }
    void SetRotationAngle(int degrees) { _rotationAngle = degrees; }
    void SetAreaShowerPosition(Vec3 position) { _areaShowerPosition = position; }
    void SetPreviousPosition(Vec3 position) { _previousPosition = position; }
    void SetPreviousAvaiblePosition(Vec2i startIndex) { _previousAvaibleStartIndex = startIndex; }
    void DisableDragging() { _canDrag = false; }
    void EnableDragging() { _canDrag = true; }
    /// A locked figure waits in the next-figure holder and ignores the finger.
    void LockForNext() { _isLocked = true; }
    void UnlockForNext() { _isLocked = false; }
    void EndedMovingBack() { _isMovingBack = false; }
    /// Allows a drop only on `location`, and only after one of the given numbers of quarter turns (any, if none).
    void EnablePreSet(Vec2i location, std::vector<int> rotations);
    void DisablePreSet() { _isLocationPreSet = false; }
    void DisableColliders();
    void EnableColliders();
    void FireOnGrid() { OnGrid.Invoke(); }
    void FireOnGridPlaced() { OnGrid.Invoke(); }

    // Press, drag and release (FigureDrag.cpp, FigureRelease.cpp)

    /// Takes the finger's place as the press point. A table slot calls it to hand its press over.
    void Press();
    void MyOnMouseUp();
    /// Shows the merge hint on every figure that this one could merge with.
    void OnDrag();

    // Going to the table or onto the board (FigurePlacement.cpp)

    void CalculateToTableOrPreviousPlace();
    void ToTable(bool tryToMerge, bool isLevel2Block);
    void ToTable(Ref<TableSensor> point);
    void ToTableRewardedRoll(Ref<TableSensor> point, bool isEmpty, bool isLevel2Block);
    void ToPreviousPlace();
    void PlaceToTable();
    /// Once per installation.
    void ShowNoPlacePopup();
    void RemoveFromPath();
    void PlaceToSpecificIndex(Vec2i startIndex);
    /// A saved figure is restored by these three, in this order.
    void RotateForLoading(int rotation);
    void PlaceOnGrid(Vec3 position, Vec3 gridPosition);
    void PlaceToGridForLoading(Vec2i startPoint);

    // Merging (FigureMerge.cpp)

    /// This figure disappears into `mergableFigure`, which levels up.
    void Merge(Ref<Figure> mergableFigure);
    void LevelUp();

    // Turning (FigureRotation.cpp)

    /// A quarter turn in a table slot; the figure glides to its new place in the slot over `time` seconds.
    void Rotate(float time);
    void RotateArea(bool immediate, float duration);
    VersionB::AreaRotationData RotateAreaTemp(std::span<const Vec2i> target, bool changeCustomPivot);
    VersionB::AreaRotationData RotateOnlyArea(bool changeCustomPivot);
    void RotateVisually(const VersionB::AreaRotationData& areaData, float duration);
    static Vec2i GetAreaMax(std::span<const Vec2i> cells);
    static Vec2i AreaMinRange(std::span<const Vec2i> cells);
    static Vec3 GetAreaOffset(std::span<const Vec2i> cells);

    // Special cells (FigureLooks.cpp)

    void OnSpecialCell(game::CellType cellType);
    void OnUsualCell();
    void ReSetMaterialColor();

    // Bricks and towers (FigureTowers.cpp)

    /// The first cannon, or empty.
    Ref<game::Cannon> Cannon() const;
    /// The level-5 tower if there is one, else the first cannon.
    Ref<AttackModule> CurrentAttacker() const;
    int CurrentAttackerBrickID() const;
    /// The board cell under the first cannon.
    Vec2i CannonIndex() const;
    int CannonsCount() const { return static_cast<int>(_cannons.size()); }
    int BricksCount() const { return static_cast<int>(bricks.size()); }
    Ref<BrickFigure> GetBrick(int id) const { return bricks.at(id); }
    std::vector<CanonData> GetAdditionalCannons() const;
    void AddCannon(Ref<game::Cannon> cannon);
    void InitCannons(Ref<game::Cannon> cannon);
    void RemoveCannon(Ref<game::Cannon> cannon);
    void SetModule(Ref<AttackModule> module, Ref<BrickFigure> brick);
    void InitTesla(Ref<TeslaModule> tesla);
    /// Undoes the enlargement of the one-cell kind.
    void SetScale();
    /// Shows a copy of a bare brick at each side, one cell further out with every call. The path grid knows none.
    void AddBorderBricks();
    void RemoveAdded();

    // In a table slot (FigureSlot.cpp)

    /// The slot that the figure sits in, or last sat in.
    Ref<TableSensor> Sensor() const { return _tableSensor; }
    Ref<game::CoinSensor> CoinSensorPublic() const { return CoinSensor; }
    /// The middle of the figure: the point from which the table measures merges and orders slots.
    Ref<Object> SensorParent() const;
    bool IsInNextQueue() const;
    int Cost() const;
    void SetTableSensor(Ref<TableSensor> tableSensor);
    void ClearTable();
    Vec3 GetItemPosition(Ref<TableSensor> sensor) const;
    Vec3 GetItemPosition(Ref<TableSensor> sensor, bool isUnlocked) const;
    Vec3 GetPositionForRotation() const { return GetItemPosition(_tableSensor); }
    /// From the start cell to the middle of the shape, at the table's scale.
    Vec3 FigureOffset() const;
    Vec3 GetLocalPositionInPlace(float additionalScale) const;
    void MoveToPlace(Ref<TableSensor> sensor, bool isFree);
    void MoveToSensor(Ref<TableSensor> sensor);
    void MoveToCenter(Ref<TableSensor> sensor);
    void HandleAppearance(bool free);
    void HandleSensorAppearance();
    void SetSensorsState(bool isWithCoin, bool isWithRV);
    void RVSensorOn();
    void RVSensorOff();
    void CoinSensorOn();
    void CoinSensorOff();
    void EnableDisableCoinCollider(bool enable);
    void SetSensorScale(float scale);
    void ConfigureSensorsColliders(float size);

private:
    friend class VersionB::FigureRotationInGrid;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown() override { Press(); }

    bool HasLeftPressPoint();
    void BeginDrag();
    void CheckTable();
    void FollowFinger();
    void ForgetCell();
    void EvaluateCell(Vec2i startIndex);
    void EvaluateInsideCell(Vec2i startIndex);
    void RememberPlace(Vec2i startIndex);
    bool IsAllowedByPreSet(Vec2i startIndex) const;

    void ReleaseTap();
    void ReleaseDrag();
    void BuyAndLand(Ref<Figure> mergeTarget);
    void WatchVideoAndLand(Ref<Figure> mergeTarget);
    void Land(Ref<Figure> mergeTarget);
    void Drop();
    void FinishRelease();

    void Register(Vec2i startIndex, std::shared_ptr<std::vector<Vec2i>> area);
    void Unregister();
    void FallOnto(Vec3 point);
    void ReturnToBoard();
    void ReturnToSlot();
    void MarkBoundForTable();

    void PlayMergeEffects(Figure& target) const;
    void CarryCannonsTo(Figure& target) const;

    bool IsCustomPivot() const { return RotationPivotType == VersionB::RotationPivotType::CustomPivot; }
    void StepRotationAngle() { _rotationAngle = (_rotationAngle + 90) % 360; }
    void StopBrickTweens();
    void CenterSensorParent();
    void AnnounceTurn() const;

    void SetBulletIndex(int bulletIndex);
    void SetBrickMaterial(const std::shared_ptr<Material>& material);
    void RefreshColors();

    /// -1 when the tower stands on none of the bricks.
    int BrickIndexOf(Ref<AttackModule> tower) const;
    void RefreshSlotLayout();
    void Pop(Ref<TableSensor> sensor);

    Ref<AttackModule> _attackModule;
    std::unique_ptr<VersionB::FigureRotationInGrid> _rotationInGrid;
    std::unique_ptr<VersionB::FigureTableDetector> _tableDetector;

    int _rotationAngle = 0;
    std::vector<Vec2i> _rotationCache;
    std::vector<Vec3> _prevRotationPositions;  ///< Where a running turn is taking the bricks; else empty.
    std::vector<Tween> _prevAnimations;

    Vec3 _areaShowerPosition{0};
    Vec2i _previousStartIndex{0};
    Vec2i _previousAvaibleStartIndex{0};
    Vec3 _previousPosition{0};
    bool _canPlace = false;
    bool _isPreviosPlaceAvaible = false;

    Vec2 _clickStartPos{0};  ///< Screen pixels.
    Vec2 _clickStopPos{0};
    float checkDetectorTimer = 0;  ///< Game seconds since the last table check.
    bool _isDrag = false;
    bool _canDrag = true;
    bool _isLocked = false;
    bool _isDestroyed = false;
    bool _isWatchingAd = false;

    Ref<TableSensor> _tableSensor;
    bool _isMovingBack = false;

    bool _isLocationPreSet = false;
    Vec2i _preSetLocation{0};
    std::vector<int> _preSetRotations;

    game::CellType _cellType{};
    bool _hasSpecialCell = false;

    int _prevAddInd = 0;
    std::vector<Ref<BrickFigure>> _toRemove;
};

/// A figure under another name, for templates that want to tell single cells apart.
class Cell : public Figure {};

}  // namespace game
