/*
 * Keeps a gap in the table's row under a dragged figure. Each call of Dragging checks whether the
 * figure is over the table, then reorders the figure's own slot or opens, moves or closes a free
 * one. _foundSensor remembers that free slot between calls, even while it is closed, until
 * HideDetected or a deal that fills it ends the link.
 */
#include "game/figures/FigureTableDetector.h"

#include "game/effects/EnvironmentImageChanger.h"
#include "game/figures/Figure.h"
#include "game/figures/InputManager.h"
#include "game/flow/LevelData.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/table/UIImageLayoutConfigurer.h"
#include "game/table/UITableOrderFixer.h"
#include "game/table/layout/SmoothMoveInfo.h"

namespace game::VersionB {
namespace {

constexpr int FirstLevel = 5;
/// Has the order fixer work the place in the row out from the figure's position.
constexpr int ByPosition = -1;

}  // namespace

void FigureTableDetector::Dragging() {
    if (LevelData::Level() < FirstLevel) return;
    const bool overTable = InputManager::IsRayToTableOrLastPlaceSensor(_figure->GetArea());
    // A deal may have filled the slot that was opened for this figure.
    if (_foundSensor && !_foundSensor->IsEmpty) _foundSensor = nullptr;
    if (_foundSensor) _foundSensor->BlockOutline(false);

    if (_figure->IsOnTable) {
        if (!overTable) return;
        RemoveDelayFromAllSensors();
        UITableOrderFixer::FixIndex(_figure->Sensor(), ByPosition, _figure->SensorParent());
    } else if (_foundSensor) {
        // Leaving the table only hides the slot. It stays remembered, so coming back opens the
        // same one again.
        overTable ? FollowWithFoundSlot() : CloseFoundSlot();
    } else if (overTable) {
        OpenFreeSlot();
    }
}

void FigureTableDetector::OpenFreeSlot() {
    const Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint(_figure);
    if (!TableController::AnySpace() || !slot) return;

    // Must be set before EnableSensor, which works on the found slot.
    _foundSensor = slot;
    const int index = EnableSensor();
    RemoveDelayFromAllSensors();
    UITableOrderFixer::FixIndex(slot, index, _figure->SensorParent());
    UIImageLayoutConfigurer::Instance->ConfigureAll();
    slot->BackgroundChanger->DisableRenderer();
}

void FigureTableDetector::FollowWithFoundSlot() {
    // A slot that was closed has to be opened and placed first, which also yields its index.
    const int index = _foundSensor->IsOpen() ? ByPosition : EnableSensor();
    UITableOrderFixer::FixIndex(_foundSensor, index, _figure->SensorParent());
    UIImageLayoutConfigurer::Instance->ConfigureAll();
}

void FigureTableDetector::CloseFoundSlot() {
    // Dragging comes here on each call away from the table, so a closed slot must cost nothing.
    if (!_foundSensor->IsOpen()) return;
    _foundSensor->GetObject().SetActive(false);
    UIImageLayoutConfigurer::Instance->ConfigureAll();
    TableController::Instance->CalculateDistanceOfTableSensors();
}

void FigureTableDetector::HideDetected() {
    // A slot that has been filled is in use and stays visible; only the link to it is dropped.
    if (_foundSensor && _foundSensor->IsEmpty) _foundSensor->GetObject().SetActive(false);
    _foundSensor = nullptr;
}

int FigureTableDetector::EnableSensor() {
    _foundSensor->GetObject().SetActive(true);
    const int index = UITableOrderFixer::GetIndex(_foundSensor, true, _figure->SensorParent());
    const auto openCount = static_cast<float>(TableController::Instance->OpenSensors().size());
    // Spreads the indices from 0 to 1 along the row: with 5 open slots, index 3 gives 3 / 4 =
    // 0.75. A single slot goes to the middle, which also avoids dividing by zero.
    const float alongRow = openCount > 1 ? static_cast<float>(index) / (openCount - 1) : 0.5f;

    const SmoothLayoutManager& layout = *SmoothLayoutManager::Instance;
    _foundSensor->GetObject().SetPosition(
        layout.GetWorldPoint(Lerp(layout.LeftLocalX(), layout.RightLocalX(), alongRow)));
    TableController::Instance->CalculateDistanceOfTableSensors();
    return index;
}

void FigureTableDetector::RemoveDelayFromAllSensors() {
    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) slot->MoveInfo->Delay = 0;
}

}  // namespace game::VersionB
