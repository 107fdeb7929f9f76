/*
 * Fills the table's slots with figures and keeps one more waiting in the holder. Game, wave and
 * revive events start the routines, which take templates from the wave's pool at `CurrentIndex`.
 * Dealing a new figure advances that index and `LevelCalculator`, whereas a next figure marked by
 * `_saved` is repeated without advancing either. `ClearAndSpawnFigures` clears the old figures
 * before it deals.
 */
#include "game/table/FiguresSpawner.h"

#include "engine/math/Random.h"
#include "engine/tween/Motion.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/SaveManager.h"
#include "game/table/NextItemHolder.h"
#include "game/table/SmoothLayoutManager.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr int FallbackTemplates = 5;

/// Early levels deal some figures already turned the way that they are needed.
struct PreRotation {
    int level;
    int id;
    int quarterTurns;
};
// For instance, {7, 5, 3} turns the figure with ID 5 three times on level 7. A level may have
// several rows, so the search goes through the whole table.
constexpr PreRotation PreRotations[] = {{4, 2, 1}, {4, 3, 2}, {5, 2, 1}, {6, 1, 1}, {7, 5, 3}, {14, 2, 1}};

void RotateBlocksIfNeeded(Figure& figure) {
    for (const PreRotation& rotation : PreRotations) {
        if (rotation.level != LevelData::Level() || rotation.id != figure.ID) continue;
        for (int turn = 0; turn < rotation.quarterTurns; ++turn) figure.Rotate(0.1f);
    }
}

/// `poolIndex`, or a random template index when the level has no pool.
int PickEntry(int poolIndex) {
    if (!EnemySpawner::WaveFiguresPool().empty()) return poolIndex;
    log::Error("Couldn't find figures but spawning random");
    return Random::Game().Range(0, FallbackTemplates);
}

// `entry` is a position in the pool or, when the pool is empty, an index into the prefab list,
// matching what `PickEntry` returns. The remainder keeps an index from a longer pool usable: entry
// 7 in a pool of 5 takes position 2.
const Template<Figure>& TemplateOf(int entry) {
    const auto& pool = EnemySpawner::WaveFiguresPool();
    const auto index = static_cast<std::size_t>(entry);
    if (pool.empty()) return TableController::Instance->FigurePrefabList().at(index % FallbackTemplates);
    return EnemySpawner::Instance->_figuresInfoMap.at(pool[index % pool.size()]);
}

// Moving each slot to the end in turn leaves the siblings in the list's order.
void FixSensorsOrder() {
    for (const Ref<TableSensor>& slot : TableController::Instance->AllSensors()) slot->GetObject().SetAsLastSibling();
}

void ClearTableAndHolder() {
    TableController::Instance->ClearTable();
    NextItemHolder::Instance->ClearHolder();
}

}  // namespace

bool FiguresSpawner::DealsAtStart() {
    const int level = LevelData::Level();
    return level >= FirstDealtLevel && std::ranges::count(GameManager::Instance->tutorialLevels, level) == 0;
}

void FiguresSpawner::OnCreate() {
    // Set before the early return, so the instance is available on levels that deal nothing at the
    // start.
    Instance = this;
    if (!DealsAtStart()) return;
    EventsManager::OnGameStart.Add(this, [this] {
        tween::DelayedCall(
            this, 1.0f / 60, [this] { SpawnFiguresPool(); }, Clock::Unscaled);
    });
    EventsManager::OnReviveBtn.Add(this, &FiguresSpawner::ClearAndSpawnFigures);
}

void FiguresSpawner::Start() {
    LevelCalculator.Init();
    EventsManager::OnWaveStart.Add(this, &FiguresSpawner::ClearTableWithDelay);
    if (LevelData::Level() != 3) EventsManager::OnNextItemMoved.Add(this, &FiguresSpawner::SpawnNextFigure);
    EventsManager::OnWaveLoaded.Add(this, &FiguresSpawner::ClearAndSpawnFigures);
    EventsManager::OnWaveEnd.Add(this, &FiguresSpawner::OnWaveEnd);
}

// Marks a next figure to be repeated. Only a spawn with `canLoad` set uses it up;
// `SpawnNextFigure` passes false and leaves the mark in place.
void FiguresSpawner::SetLastSpawnedNext(int lastNextItemIndex, int lastNextItemLevel) {
    _lastSpawnedNext = lastNextItemIndex;
    _lastSpawnedNextLevel = lastNextItemLevel;
    _saved = true;
}

void FiguresSpawner::ClearTableWithDelay() {
    // Makes the next loading spawn bring back the last next figure at its level, as the delayed
    // call empties the holder too.
    _saved = true;
    TableController::Instance->ClearTable();
    tween::DelayedCall(this, 1, ClearTableAndHolder);
}

void FiguresSpawner::OnWaveEnd() {
    SmoothLayoutManager::Instance->ActivateInstantMode();
    // The first two levels get only the instant mode, with no new deal.
    if (LevelData::Level() < 3) return;
    for (const Ref<TableSensor>& slot : TableController::Instance->AllSensors()) slot->ChangeBackground(true);
    FixSensorsOrder();
    SpawnFiguresPool();
}

void FiguresSpawner::ClearAndSpawnFigures() {
    ClearTableAndHolder();
    // With table figures from before, only the holder is filled and the slots are not dealt into.
    if (SaveManager::Instance->HadPreviousTableFigures) {
        StartRoutine(SpawnNextFigureProcess(true, 0));
        return;
    }
    FixSensorsOrder();
    SpawnFiguresPool();
}

void FiguresSpawner::SpawnFiguresPool() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    StartRoutine(Deal());
}

Routine FiguresSpawner::Deal() {
    co_await Seconds(0.05f);
    // The number of spawn points is an upper limit; dealing ends sooner when no slot is free or no
    // space is left.
    for (auto left = TableController::Instance->FigureSpawnPointsList().size(); left > 0; --left) {
        const Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint();
        if (!slot || !TableController::AnySpace()) break;
        DealInto(slot);
        co_await Seconds(0.001f);
    }
    // Awaited, so the events below fire only after the holder has its figure.
    co_await SpawnNextFigureProcess(true, 0);
    EventsManager::FireOnSpawnFigure();
    EventsManager::FireOnTableChange();
}

void FiguresSpawner::DealInto(Ref<TableSensor> slot) {
    const Ref<Figure> figure = TableController::CreateFigure(TemplateOf(PickEntry(CurrentIndex)), slot);
    figure->IsNotUsed = true;
    RotateBlocksIfNeeded(*figure);
    figure->GetObject().SetPosition(figure->GetItemPosition(slot));
    LevelCalculator.Add();
    // Set only around `ToTable`, and cleared before the figure's sensor is updated.
    figure->DontFixIndex = true;
    figure->SetSensorsState(false, false);
    figure->ToTable(false, false);
    figure->DontFixIndex = false;
    figure->HandleSensorAppearance();
    ++CurrentIndex;
    FixFiguresIndex();
}

void FiguresSpawner::SpawnNextFigure(float delay) {
    StartRoutine(SpawnNextFigureProcess(false, delay));
}

Routine FiguresSpawner::SpawnNextFigureProcess(bool canLoad, float delayBeforeDisplaying) {
    co_await NextStep();
    co_await Seconds(0.001f);
    const Ref<Figure> figure = SpawnNextFigureInternal(canLoad);
    RotateBlocksIfNeeded(*figure);
    figure->SetSensorsState(false, false);
    NextItemHolder::Instance->PutInHolder(figure);
    // Without a delay the figure stays visible. Otherwise it is hidden after entering the holder
    // and shown when the delay has passed.
    if (delayBeforeDisplaying <= 0) co_return;
    figure->GetObject().SetActive(false);
    tween::DelayedCall(figure, delayBeforeDisplaying, [figure] { figure->GetObject().SetActive(true); });
}

Ref<Figure> FiguresSpawner::SpawnNextFigureInternal(bool canLoad) {
    const bool repeat = canLoad && _saved;
    if (!repeat) _lastSpawnedNext = PickEntry(CurrentIndex);
    const Ref<Figure> figure =
        TemplateOf(_lastSpawnedNext).Instantiate({.position = NextItemHolder::Instance->Holder->Position()});
    figure->GetObject().SetLocalScale(0);
    figure->IsNotUsed = true;

    // Worked out before `_saved` is cleared and the figure is counted, because `NextFigureLevel`
    // depends on both.
    const int level = NextFigureLevel(repeat);
    while (figure->LEVEL < level) figure->LevelUp();
    _lastSpawnedNextLevel = level;
    if (repeat) {
        _saved = false;
    } else {
        ++CurrentIndex;
        LevelCalculator.Add();
    }
    FixFiguresIndex();
    return figure;
}

// While `_saved` is set, the calculator cannot raise the level: a repeat keeps level 2 or 3, and
// any other spawn gets 1. Level 2 is tested first and wins if both would apply.
int FiguresSpawner::NextFigureLevel(bool repeat) {
    if (LevelData::Level() < 4) return 1;
    const int repeatedLevel = repeat ? _lastSpawnedNextLevel : 0;
    if ((!_saved && LevelCalculator.Is2NdLevel(false)) || repeatedLevel == 2) return 2;
    if ((LevelCalculator.Is3RdLevel() && !_saved) || repeatedLevel == 3) return 3;
    return 1;
}

// Wraps the index after each step: in a pool of 5, index 5 becomes 0. A negative index becomes 0,
// and an empty pool gives 0 instead of a division by zero.
void FiguresSpawner::FixFiguresIndex() {
    const int poolSize = static_cast<int>(EnemySpawner::WaveFiguresPool().size());
    CurrentIndex = poolSize == 0 ? 0 : std::max(CurrentIndex, 0) % poolSize;
}

// Takes a prefab by its index, leaving the pool, `CurrentIndex` and the level count alone. The
// events fire even if no slot was free.
void FiguresSpawner::SpawnFigure(int index) {
    if (const Ref<TableSensor> slot = TableController::TryGetFigureSpawnPoint()) {
        const auto& templates = TableController::Instance->FigurePrefabList();
        const Ref<Figure> figure = TableController::CreateFigure(templates.at(index), slot);
        figure->ToTable(false, false);
        if (index == 1 && LevelData::Level() == 2) {
            figure->Rotate(0);
            tween::LocalMove(figure->GetObject(), {-1.5f, 0, 0}, 0.2f);
        }
    }
    EventsManager::FireOnTableChange();
    EventsManager::FireOnSpawnFigure();
}

}  // namespace game
