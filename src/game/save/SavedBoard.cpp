#include "game/save/SavedBoard.h"

#include "game/board/Utils.h"
#include "game/boosters/BoostersManager.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/CoinSensor.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/towers/Cannon.h"
#include "game/ui/ChooseCannonPanelUI.h"

namespace game {
namespace {

FigureData DataOf(const Figure& figure, Vec2i startPoint, Vec3 position, Vec3 gridPosition) {
    const Ref<AttackModule> tower = figure.CurrentAttacker();
    return {.ID = figure.ID,
            .StartPoint = startPoint,
            .Rotation = figure.RotationAngle(),
            .Type = figure.FigureType(),
            .Level = figure.Level(),
            .Position = position,
            .GridPosition = gridPosition,
            .AttackModuleBrickID = tower ? figure.CurrentAttackerBrickID() : 0,
            .AttackModuleType = tower ? tower->Type() : AttackModuleType::Cannon,
            .AdditionalCannons = figure.GetAdditionalCannons()};
}

FigureData DataOf(const FigureAreaInfo& placed) {
    const Figure& figure = *placed.Figure;
    return DataOf(figure, placed.StartIndex, figure.GetGridPos(), figure.GetFigurePosition());
}

/// A board figure that the finger holds where no cell takes it, or that a turn which does not fit has lifted, is in
/// no cell now. A release, or a touch, puts it back on its last place, and so does the record.
bool IsOffTheGrid(const Figure& figure) {
    return (figure.IsSelected || figure.IsFloating()) && !figure.IsOnTable && figure.IsPreviousPlaceAvailable() &&
           !MyPath::IsBrickInList(figure.GetObject());
}

FigureData DataAtLastPlace(const Figure& figure) {
    FigureData data =
        DataOf(figure, figure.PreviousAvaibleStartIndex(), figure.PreviousPosition(), figure.PreviousPosition());
    data.Rotation = figure.RestingAngle();
    return data;
}

std::optional<TableLock> LockOf(const Figure& figure) {
    if (figure.IsUnlocked()) return std::nullopt;
    const auto type = figure.IsWithCoin ? TableLock::Kind::Coins : TableLock::Kind::Video;
    return TableLock{type, figure.CoinSensor->TakenPrice()};
}

std::optional<int> RewardSlotOf(const Figure& figure) {
    const TableController::Slots& slots = TableController::Instance->RewardedSpawnPoints();
    const auto slot = std::ranges::find(slots, figure.Sensor());
    if (slot == slots.end()) return std::nullopt;
    return static_cast<int>(slot - slots.begin());
}

/// Locks the figure as it was. Its price is its own already and is not taken from the holder again.
void Relock(TableSensor& slot, const TableLock& lock) {
    Figure& figure = *slot.GetFigure();
    if (lock.Price) figure.CoinSensor->RestorePrice(*lock.Price);
    lock.Type == TableLock::Kind::Coins ? figure.CoinSensorOn() : figure.RVSensorOn();
    slot.UpdateBackground();
}

/// A kind that this version of the game does not have is left out, and the rest restored.
bool IsInCache(const FigureData& data) {
    if (TableController::HasFigureID(data.ID)) return true;
    log::Error("{} not found in cache. Skipping", data.ID);
    return false;
}

void SpawnModule(Figure& figure, const FigureData& data) {
    ChooseCannonPanelUI& choice = *ChooseCannonPanelUI::Instance;
    choice.SpawnNewCannon(figure, figure.GetBrick(data.AttackModuleBrickID));
    data.AttackModuleType == AttackModuleType::Mortar ? choice.SpawnMortar() : choice.SpawnZapTower();
}

}  // namespace

std::vector<Ref<Figure>> SavedBoard::TableFigures() {
    const TableController& table = *TableController::Instance;
    std::vector<Ref<Figure>> figures;
    for (const auto* slots : {&table.AllSensors(), &table.RewardedSpawnPoints()}) {
        for (const Ref<TableSensor>& slot : *slots) {
            // An empty slot still remembers the figure that has left it, which may be on the board by now.
            const Ref<Figure> figure = slot->GetFigure();
            if (figure && (!slot->IsEmpty || slot->IsFigureInHand())) figures.push_back(figure);
        }
    }
    return figures;
}

std::vector<FigureData> SavedBoard::GatherFigures(std::span<const Ref<Figure>> table) {
    std::vector<FigureData> figures;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
        // A figure in the finger stands in the grid wherever it would fit, and has not landed there.
        if (placed.Figure && std::ranges::count(table, placed.Figure) == 0) figures.push_back(DataOf(placed));
    }
    // A release registers the figure anew, after those that stand.
    for (const Ref<Object>& root : Object::Roots()) {
        const Ref<Figure> figure = root->Get<Figure>();
        if (figure && IsOffTheGrid(*figure)) figures.push_back(DataAtLastPlace(*figure));
    }
    return figures;
}

std::vector<FigureData> SavedBoard::GatherTableFigures(std::span<const Ref<Figure>> table) {
    std::vector<FigureData> figures;
    for (const Ref<Figure>& figure : table) {
        log::Message("Adding figure: {}", figure->ID);
        figures.push_back(
            {.ID = figure->ID, .Level = figure->Level(), .Lock = LockOf(*figure), .RewardSlot = RewardSlotOf(*figure)});
    }
    return figures;
}

std::vector<Vec2i> SavedBoard::GatherRemovedObstacles() {
    std::vector<Vec2i> cells = EnemySpawner::GetObstacles();
    std::erase_if(cells, [](Vec2i cell) { return static_cast<bool>(MyPath::GetObstacle(cell)); });
    return cells;
}

std::string SavedBoard::Describe(const std::vector<FigureData>& figures) {
    std::string text;
    for (const FigureData& data : figures)
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", data.ID, data.Level);
    return text;
}

void SavedBoard::RemoveObstacles(const std::vector<Vec2i>& cells) {
    for (const Vec2i& cell : cells) {
        if (const Ref<Object> obstacle = MyPath::GetObstacle(cell)) obstacle->Destroy();
        MyPath::RemoveObstacle(cell);
        MyPath::SetIndex(cell, MyPath::Free);
    }
}

void SavedBoard::LoadFigures(const std::vector<FigureData>& figures) {
    for (const FigureData& data : figures) LoadFigure(data);
    EventsManager::FireOnAddFigureToGrid();
}

void SavedBoard::LoadFigure(const FigureData& data) {
    if (!IsInCache(data)) return;
    Figure& figure = *TableController::SpawnFigureForLoading(data.ID);
    figure.RotateForLoading(data.Rotation);
    // The start cell decides, since the stored points may be those of a figure in the hand.
    const Vec3 point = Utils::PathToWorldPoint(data.StartPoint);
    figure.PlaceOnGrid(point, point);
    figure.PlaceToGridForLoading(data.StartPoint);

    // A cannon is mounted at its figure's level, and there is no cannon of the highest.
    for (const CanonData& extra : data.AdditionalCannons) {
        BoostersManager::instance->SpawnCannon(figure, figure.GetBrick(extra.BrickID), false);
    }
    LoadLevelAndTower(figure, data);
    for (const CanonData& extra : data.AdditionalCannons)
        figure.GetBrick(extra.BrickID)->Cannon()->SetLevel(extra.Level);
    figure.FireOnGrid();
    log::Message("Respawned {}, data: {}, place: ({}, {})", figure.ID, data.ID, data.StartPoint.x, data.StartPoint.y);
}

void SavedBoard::LoadLevelAndTower(Figure& figure, const FigureData& data) {
    if (data.Level == 1) return;
    const Ref<BrickFigure> mainBrick = figure.GetBrick(figure.CurrentAttackerBrickID());
    while (figure.Level() < data.Level) figure.LevelUp();
    if (data.AttackModuleType != AttackModuleType::Cannon) {
        SpawnModule(figure, data);
    } else if (data.Level == Figure::MaxLevel) {
        _withoutTower = figure;
        _bareBrick = mainBrick;
    }
}

void SavedBoard::LoadTableFigures(const std::vector<FigureData>& figures) {
    log::Message("Loading figures: {}", Describe(figures));
    for (const FigureData& data : figures) {
        if (!IsInCache(data)) continue;
        if (data.RewardSlot) {
            TableController::Instance->SpawnRewardedFigure(data.ID - 1, *data.RewardSlot);
            SeatTableFigure(*TableController::Instance->RewardedSpawnPoints().at(*data.RewardSlot), data);
            continue;
        }
        // The main slots first, in their order, as a deal fills them; a figure beyond them takes an extra one.
        Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint();
        if (!slot) slot = TableController::Instance->FirstFreeSlot();
        if (!slot) break;
        TableController::Instance->SpawnFigure(data.ID - 1, false, slot);
        SeatTableFigure(*slot, data);
    }
    EventsManager::FireOnAddFigureToGrid();
}

void SavedBoard::SeatTableFigure(TableSensor& slot, const FigureData& data) {
    LoadLevelAndTower(*slot.GetFigure(), {.Level = data.Level});
    slot.GetFigure()->IsNotUsed = true;
    slot.BlockOutline(data.Level > 1);
    if (data.Lock) Relock(slot, *data.Lock);
}

void SavedBoard::AskForMissingTower() const {
    if (!_withoutTower) return;
    ChooseCannonPanelUI::Instance->SpawnNewCannon(_withoutTower, _bareBrick);
    EventsManager::FireOnLevel5Cannon();
}

}  // namespace game
