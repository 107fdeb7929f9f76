/*
 * Finds slots for figures, seats them, lifts them out and builds new ones from templates. A
 * returning figure comes through AddFigure, which may merge it away before Seat binds it to a
 * slot. A new one starts in CreateFigure at scale zero, is handed to the slot by ToTable, and
 * grows when it is seated. The static slot searches go through Instance, so OnCreate has to run
 * before them. Slots remember their last figure after it leaves, which is why the code asks
 * IsEmpty wherever presence matters.
 */
#include "game/table/TableController.h"

#include "engine/tween/Motion.h"
#include "game/effects/FeedbacksManager.h"
#include "game/figures/Figure.h"
#include "game/flow/Constants.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableSensor.h"
#include "game/table/UITableOrderFixer.h"
#include "game/table/layout/SLayoutGroup.h"
#include "game/table/layout/SmoothMoveInfo.h"

namespace game {
namespace {

// Seat uses this both for the growth and for the wait before it calls EndedMovingBack, so a change
// moves the two together.
constexpr float SeatSeconds = 0.2f;
constexpr float SingleCellDragScale = 1.2f;

/// Keeps the best of the slots offered: an open one beats a closed one, then the nearer wins.
class NearestEmptySlot {
public:
    explicit NearestEmptySlot(Vec3 point) : _point(point) {}

    // Does nothing for a filled slot. At equal distance and equal openness the slot offered first
    // stays, so the order of the offers breaks ties.
    void Offer(Ref<TableSensor> slot) {
        if (!slot->IsEmpty) return;
        const float distance = Distance(_point, slot->GetObject().Position());
        // Openness is compared before distance. Say a closed slot at 1 is best: an open one at 5
        // replaces it, an open one at 3 replaces that, and a closed one at 0.5 is then turned
        // down.
        if (_best && (slot->IsOpen() == _best->IsOpen() ? distance >= _distance : _best->IsOpen())) return;
        _best = slot;
        _distance = distance;
    }

    Ref<TableSensor> Best() const { return _best; }

private:
    Vec3 _point;
    Ref<TableSensor> _best;
    float _distance = 0;
};

}  // namespace

void TableController::OnCreate() {
    Instance = this;
    // The price is static and outlives this component, so each new table has to put it back after
    // the doublings in BuyFigures.
    FiguresPrices = Constants::InitialPriceFigures;
    // Where a lesson deals the first figures, no reroll is offered in the frames before it opens.
    _canReroll = FiguresSpawner::DealsAtStart();
    EventsManager::OnWaveStart.Add(this, &TableController::ClearRewardedTable);
}

// Filters a copy, so the order of `_allSensors` is kept and callers may change the result freely.
TableController::Slots TableController::OpenSensors() const {
    Slots open = _allSensors;
    std::erase_if(open, [](Ref<TableSensor> slot) { return !slot->IsOpen(); });
    return open;
}

bool TableController::IsAnyFigureInHand() const {
    return std::ranges::any_of(_allSensors, [](Ref<TableSensor> slot) { return slot->IsFigureInHand(); });
}

bool TableController::CanRotate() const {
    return _canRotate && LevelData::Level() > 2;
}

bool TableController::IsSpawnPointEmpty(int index) const {
    return _figurSpawnPointsList.at(index)->IsEmpty;
}

// An index outside the list throws, because at() checks the range.
Ref<Figure> TableController::GetFigureIndex(int index) const {
    return _allSensors.at(index)->GetFigure();
}

// Slots without a remembered figure are skipped, so a position in the result need not match the
// slot's index.
TableController::Figures TableController::GetFigures() const {
    Figures figures;
    for (const Ref<TableSensor>& slot : _figurSpawnPointsList) {
        if (slot->GetFigure()) figures.push_back(slot->GetFigure());
    }
    return figures;
}

TableController::Figures TableController::GetFiguresOnTable() const {
    Figures figures;
    for (const Ref<TableSensor>& slot : OpenSensors()) {
        const Ref<Figure> figure = slot->GetFigure();
        // A remembered figure may have left its slot, so the pointer alone does not prove that it
        // is there.
        if (!slot->IsEmpty && figure && figure->IsUnlocked()) figures.push_back(figure);
    }
    return figures;
}

int TableController::GetActiveSensorsCount() const {
    return static_cast<int>(std::ranges::count_if(OpenSensors(), [](Ref<TableSensor> slot) { return !slot->IsEmpty; }));
}

// One free reward slot is enough for Rewarded. Default means that all are taken, or that the list
// is empty.
TableController::RewardedClearTarget TableController::GetRewardedStatus() const {
    const bool anyEmpty =
        std::ranges::any_of(_rewardedSpawnPoints, [](Ref<TableSensor> slot) { return slot->IsEmpty; });
    return anyEmpty ? RewardedClearTarget::Rewarded : RewardedClearTarget::Default;
}

void TableController::DisableEnableTableSensor(int index, bool enable) {
    const Ref<TableSensor> slot = _figurSpawnPointsList.at(index);
    enable ? slot->EnableTableSensor() : slot->DisableTableSensor();
}

// Needs at least two children under `sensorsParent`, and measures the first two in their current
// sibling order.
void TableController::CalculateDistanceOfTableSensors() {
    DistanceOfTableSensors = Distance(sensorsParent->Child(0).Position(), sensorsParent->Child(1).Position());
}

// Takes list order and does not ask whether the slot is open. CreateFigure activates a hidden one.
Ref<TableSensor> TableController::TryGetFigureSpawnPoint() {
    for (const Ref<TableSensor>& slot : Instance->_figurSpawnPointsList) {
        if (slot->IsEmpty) return slot;
    }
    return nullptr;
}

Ref<TableSensor> TableController::TryGetFigureSpawnPoint(Ref<Figure> figure) {
    const Slots closed = UITableOrderFixer::GetDeactiveSensors();
    NearestEmptySlot search(figure->GetFigurePosition());
    for (const Ref<TableSensor>& slot : Instance->_allSensors) {
        // The last slot that UITableOrderFixer lists as deactivated is never offered from this
        // loop, even if it is empty.
        if (closed.empty() || slot != closed.back()) search.Offer(slot);
    }
    // Reward slots are not in `_allSensors`, so the one that the figure came from must be offered
    // separately. Coming last, it loses a tie against an equally open slot.
    if (figure->PreviousRewardedSensor) search.Offer(figure->PreviousRewardedSensor);
    return search.Best();
}

// With open slots sorted to the front of a copy, the position of the first empty slot is the
// number of filled slots before it. Three filled open slots and then an empty closed one give 3 <
// 4, so there is space; four filled ones give 4, so there is none, even with a fifth slot empty.
bool TableController::AnySpace() {
    Slots slots = Instance->_allSensors;
    std::stable_partition(slots.begin(), slots.end(), [](Ref<TableSensor> slot) { return slot->IsOpen(); });
    const auto empty = std::ranges::find_if(slots, [](Ref<TableSensor> slot) { return slot->IsEmpty; });
    return empty != slots.end() && empty - slots.begin() < MostFigures;
}

// Tries a merge first, then the nearest slot, then the way back. After a successful merge the
// figure must not be seated as well, hence the early return.
void TableController::AddFigure(Ref<Figure> figure, bool tryToMerge, bool isLevel2Block) {
    if (tryToMerge && TryToMerge(figure)) return;
    if (const Ref<TableSensor> slot = TryGetFigureSpawnPoint(figure)) {
        Instance->Seat(figure, slot, isLevel2Block);
        return;
    }
    log::Error("Not found any. to previous place");
    figure->ToPreviousPlace();
}

void TableController::AddFigure(Ref<Figure> figure, Ref<TableSensor> tablePoint, bool isLevel2Block) {
    Instance->Seat(figure, tablePoint, isLevel2Block);
}

void TableController::Seat(Ref<Figure> figure, Ref<TableSensor> slot, bool isLevel2Block) {
    // Once the figure settles elsewhere, its old reward slot must not be offered to it again by
    // TryGetFigureSpawnPoint.
    if (figure->PreviousRewardedSensor != slot) figure->PreviousRewardedSensor = nullptr;
    slot->AddFigure(figure);
    figure->SetTableSensor(slot);
    // The figure has pulled the slot under itself and has rebuilt the main row only.
    const Ref<Object> row = slot->GetObject().Parent();
    if (row != sensorsParent) row->Get<SLayoutGroup>()->SetDirty();

    Object& body = figure->GetObject();
    body.SetParent(slot->GetObject());
    if (isLevel2Block) FeedbacksManager::OnLevel2Booster();
    body.SetPosition(figure->GetItemPosition(slot));
    tween::Scale(body, GetFigureScale(figure), SeatSeconds).SetDelay(slot->MoveInfo->Delay);
    EventsManager::FireOnTableChange();

    // The figure may be destroyed during the wait, for instance by a table clear, so it is tested
    // before use.
    tween::DelayedCall(this, SeatSeconds, [this, figure, slot, isLevel2Block] {
        if (figure) figure->EndedMovingBack();
        if (!isLevel2Block) return;
        // Switching the object off first makes the later switch-on a fresh activation, even if an
        // earlier block left it active.
        level2BlockPArticle->SetActive(false);
        level2BlockPArticle->SetPosition(slot->GetObject().Position());
        level2BlockPArticle->SetActive(true);
    });
}

// Frees the slot before the change event fires, so that listeners already see the table without
// this figure. The body loses its parent and no longer follows the slot.
void TableController::RemoveFigure(Ref<Figure> figure) {
    figure->ClearTable();
    Object& body = figure->GetObject();
    body.SetParent(nullptr);
    const bool isSingleCell = figure->ID == Figure::SingleCellID;
    tween::Scale(body, isSingleCell ? SingleCellDragScale : 1.0f, SeatSeconds);
    // Cancels the growth for this one child: 1.2 times 1/1.2 is 1. The path depends on the child
    // order in the figure's template.
    if (isSingleCell) body.Child(0).Child(3).SetLocalScale(1 / SingleCellDragScale);
    EventsManager::FireOnTableChange();
}

// Wide figures shrink to fit their slot. A largest area coordinate of 2 gives 0.8 and 3 gives 0.7,
// while 4 and above share the last entry, 0.8, through the clamp. The level 2 exceptions are
// decided first and skip the table.
float TableController::GetFigureScale(Ref<const Figure> figure) {
    if (LevelData::Level() == 2 && (figure->ID == 8 || figure->ID == 15 || figure->ID == 16)) return 0.9f;
    constexpr float ByExtent[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.8f};
    const Vec2i max = Figure::GetAreaMax(figure->GetArea());
    return ByExtent[std::clamp(std::max(max.x, max.y), 0, 4)];
}

Ref<Figure> TableController::CreateFigure(const Template<Figure>& figureTemplate, Ref<TableSensor> slot) {
    // A slot that was hidden must be active before the figure is positioned on it.
    slot->GetObject().SetActive(true);
    const Ref<Figure> figure = figureTemplate.Instantiate();
    figure->GetObject().SetLocalScale(0);
    // Seating pulls the slot under the figure: from anywhere else the slot would jump.
    figure->GetObject().SetPosition(figure->GetItemPosition(slot));
    return figure;
}

void TableController::SpawnFigure(int id, bool lvl2) {
    if (const Ref<TableSensor> slot = TryGetFigureSpawnPoint()) {
        SpawnFigure(id, lvl2, slot);
        return;
    }
    // Both events fire even though no figure was made, so a listener cannot take them as proof of
    // a new one.
    EventsManager::FireOnTableChange();
    EventsManager::FireOnSpawnFigure();
}

void TableController::SpawnFigure(int id, bool lvl2, Ref<TableSensor> slot) {
    // A main slot that the holder has hidden opens where it stands, in its own place in the row.
    if (!slot->IsOpen() && std::ranges::count(_figurSpawnPointsList, slot) == 0) OpenAtRowEnd(slot);
    const Ref<Figure> figure = CreateFigure(_figurePrefabList.at(id), slot);
    figure->ToTable(slot);
    // `id` counts from zero here, so 1 means the figure with ID 2.
    if (id == 1 && LevelData::Level() == 2) {
        figure->Rotate(0);
        const Vec3 place = slot->GetObject().Position() - figure->FigureOffset() + Up * 0.35f;
        tween::Move(figure->GetObject(), place, SeatSeconds);
    }
    if (lvl2) figure->LevelUp();
    EventsManager::FireOnTableChange();
    EventsManager::FireOnSpawnFigure();
}

void TableController::SpawnRewardedFigure(int id, int rewardSlot) {
    const Ref<TableSensor> slot = _rewardedSpawnPoints.at(rewardSlot);
    const Ref<Figure> figure = CreateFigure(_figurePrefabList.at(id), slot);
    figure->ToTableRewardedRoll(slot, false, false);
    slot->UpdateBackground();
    // Only the reroll that dealt it fills a reward slot, and it sells nothing until the next full clear.
    _isBuyBtn = true;
    EventsManager::FireOnTableChange();
}

void TableController::OpenAtRowEnd(Ref<TableSensor> slot) {
    const SmoothLayoutManager& layout = *SmoothLayoutManager::Instance;
    // Sibling order and position are set together, so the slot already stands at the right edge
    // when the layout takes it in as the last one.
    slot->GetObject().SetAsLastSibling();
    slot->GetObject().SetPosition(layout.GetWorldPoint(layout.RightLocalX()));
}

bool TableController::HasFigureID(int id) {
    return id >= 1 && id <= std::ssize(Instance->_figurePrefabList);
}

// IDs start at 1 and templates at 0, so ID 1 reads entry 0, and ID 0 gives null. The figure comes
// at full size because no seating tween follows here to grow it.
Ref<Figure> TableController::SpawnFigureForLoading(int id) {
    if (!HasFigureID(id)) return nullptr;
    const Ref<Figure> figure = Instance->_figurePrefabList[id - 1].Instantiate();
    figure->GetObject().SetLocalScale(1);
    return figure;
}

void TableController::SpawnFigureForTutorialOnTable() {
    // Entry 9 is figure ID 10. It goes straight to an index, without a slot being chosen here.
    Instance->_figurePrefabList.at(9).Instantiate()->PlaceToSpecificIndex({4, 4});
}

}  // namespace game
