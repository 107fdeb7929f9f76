/*
 * Runs the ways of getting new figures: the paid reroll, the video reroll and the new-block
 * booster. Each one sets `_isBuyBtn` and then starts a coroutine that deals after a short wait.
 * The paid route clears the whole table, the video route just the reward slots, and the booster
 * clears nothing. Since the table can change during a wait, slots are looked up when the deal
 * resumes and not when it is requested.
 */
#include "engine/core/StaticReset.h"
#include "engine/math/Random.h"
#include "engine/storage/Settings.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/ui/EnoughFiguresPanelUI.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/ads/AdsContainer.h"
#include "services/remote/FirebaseManager.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

int freeRerollCount = 0;
// Both values are static and would otherwise carry over between sessions of play.
const StaticReset reset(freeRerollCount, TableController::FiguresPrices);

constexpr int LessonNewBlockTemplate = 6;

void PlayClick() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

void AnnounceDeal() {
    EventsManager::FireOnSpawnFigure();
    EventsManager::FireOnTableChange();
}

/// The template index of a board figure of the first of these levels that has one, else one below `fallbackCount`.
int BoardFigureIndex(std::initializer_list<int> levels, int fallbackCount) {
    for (const int level : levels) {
        const int index = level == 1   ? MyPath::GetLevel1BlocksRandomIndex()
                          : level == 2 ? MyPath::GetLevel2BlocksRandomIndex()
                                       : MyPath::GetLevel3BlocksRandomIndex();
        // A negative index means that the board has no figure of that level, so the next level in
        // the list is tried.
        if (index >= 0) return index;
    }
    return Random::Game().Range(0, fallbackCount);
}

int NewBlockIndex() {
    Random& random = Random::Game();
    const bool copiesBoardFigure = random.Range(0, 100) < 30;
    // Levels 1 to 3 are equally likely. If 3 is drawn and the board has none, level 1 is tried,
    // and then a random index from 0 to 6.
    return copiesBoardFigure ? BoardFigureIndex({random.Range(0, 3) + 1, 1}, 7) : random.Range(0, 12);
}

}  // namespace

void TableController::ResetFreeRerollLimit() {
    freeRerollCount = 0;
}

int TableController::FreeRerollCount() {
    return freeRerollCount;
}

void TableController::RerollBtn(bool withRv) {
    if (withRv) return;
    // While the setting is 0, a table with no empty main slot opens the panel instead of
    // rerolling.
    if (settings::GetInt("EnoughFigures") == 0 && !TryGetFigureSpawnPoint()) {
        EnoughFiguresPanelUI::instance->Open();
    } else if (FirebaseManager::Instance->GetBool("new_blocks_rv", false)) {
        SpawnFiguresRewarded2();
    } else {
        BuyFigures(false);
    }
}

void TableController::BuyFigures(bool withRv) {
    // A double tap would pay for figures that the player never gets to see.
    if (!withRv && _rerollDeal.IsRunning()) return;
    if (!withRv && !MoneyData::IsEnough(FiguresPrices)) {
        GamePlayPanelUI::Instance->UpdateButtonsState();
        return;
    }
    PlayClick();
    // Must precede ClearTable, which then destroys the reward figures without paying for them and
    // lowers the flag again.
    _isBuyBtn = true;
    ClearTable();
    ++_rerollBtnCount;
    if (!withRv) {
        MoneyData::Spend(FiguresPrices, "Reroll");
        OnMoneySpent.Invoke(FiguresPrices);
    }
    // Videos double the price without limit.
    if (FiguresPrices <= std::numeric_limits<int>::max() / 2) FiguresPrices *= 2;
    const int containers = static_cast<int>(EnemySpawner::GetCurrentWaveFigures().size());
    // Past the last container, a random one is reused. Without containers the index is not read,
    // because RerollTemplate tests for that first.
    if (ContainerIndex >= containers) ContainerIndex = Random::Game().Range(0, containers);
    _rerollDeal = StartRoutine(DealReroll());
}

// Every second reroll has an offer, and the level alternates: rerolls 1 to 6 give 0, 2, 0, 3, 0,
// 2. The count is raised before the deal, so the first reroll counts as 1.
int TableController::OfferedCopyLevel() const {
    if (_rerollBtnCount % 2 != 0) return 0;
    return _rerollBtnCount / 2 % 2 != 0 ? 2 : 3;
}

const Template<Figure>& TableController::RerollTemplate(int dealt) const {
    const auto& containers = EnemySpawner::GetCurrentWaveFigures();
    if (containers.empty() || containers.at(ContainerIndex).figuresType.empty()) {
        return _figurePrefabList.at(Random::Game().Range(0, 5));
    }
    if (dealt == 1 && OfferedCopyLevel() != 0) {
        return _figurePrefabList.at(BoardFigureIndex({OfferedCopyLevel(), 2, 1}, 6));
    }
    // Swaps the first two kinds: deals 0, 1, 2 read entries 1, 0, 2.
    const int kind = dealt < 2 ? 1 - dealt : dealt;
    return EnemySpawner::Instance->_figuresInfoMap.at(containers.at(ContainerIndex).figuresType.at(kind));
}

Routine TableController::DealReroll() {
    co_await Seconds(0.1f);
    for (int dealt = 0; dealt < std::ssize(_figurSpawnPointsList); ++dealt) {
        // Searched anew each round, because the figure just dealt has filled a slot.
        const Ref<TableSensor> slot = TryGetFigureSpawnPoint();
        if (!slot) break;
        const Ref<Figure> figure = CreateFigure(RerollTemplate(dealt), slot);
        figure->ToTable(false, false);
        // Asks the figure for its slot, since this ToTable call is not told which one to use.
        if (dealt == 1 && OfferedCopyLevel() != 0) FigureWithRv(OfferedCopyLevel(), figure->Sensor());
    }
    AnnounceDeal();
    EventsManager::FireOnRerolled();
    // Moves on after the loop, so all figures of a deal share one container and a stopped deal
    // does not use it up.
    ++ContainerIndex;
}

void TableController::FigureWithRv(int levelFigure, Ref<TableSensor> table) {
    // A level-up makes the holder act, which may shift the figure into another slot.
    const Ref<Figure> figure = table->GetFigure();
    figure->LevelUp();
    if (levelFigure != 2) figure->LevelUp();

    // Read again after the level-ups; `table` may no longer be this figure's slot.
    const Ref<TableSensor> slot = figure->Sensor();
    slot->RVSensorOn();
    slot->BlockOutline(true);
    slot->UpdateBackground();
    figure->GetObject().SetPosition(figure->GetItemPosition(slot));
}

void TableController::SpawnFiguresRewarded2() {
    const auto onWatched = [this] {
        EventsManager::FireOnGetRVReroll();
        SpawnFiguresReroll2();
    };
    AdsContainer::Instance->ShowRewarded(this, "NewBlocks_Free", onWatched, nullptr, AdsContainer::GetRvData());
}

void TableController::SpawnFiguresReroll2() {
    ++freeRerollCount;
    PlayClick();
    // ClearRewardedTable does not lower the flag, so the figures dealt next also go unpaid until a
    // full clear.
    _isBuyBtn = true;
    ClearRewardedTable();
    StartRoutine(DealRewarded());
}

Routine TableController::DealRewarded() {
    co_await Seconds(0.2f);
    for (int index = 0; index < std::ssize(_rewardedSpawnPoints); ++index) {
        const Ref<TableSensor> mainSlot = _figurSpawnPointsList.at(index);
        // A slot whose figure is in the hand stays reserved for its return. AnySpace is asked each
        // round because every figure dealt to a main slot brings the table closer to its limit.
        const bool isEmpty = mainSlot->IsEmpty && !mainSlot->IsFigureInHand() && AnySpace();
        const Ref<TableSensor> slot = isEmpty ? mainSlot : _rewardedSpawnPoints[index];
        // A reward slot that is still filled is left alone, so fewer figures may be dealt than
        // there are slots.
        if (!slot->IsEmpty) continue;
        const Ref<Figure> figure = CreateFigure(_figurePrefabList.at(Random::Game().Range(0, 7)), slot);
        figure->ToTableRewardedRoll(slot, isEmpty, false);
        figure->Sensor()->UpdateBackground();
    }
    AnnounceDeal();
}

Ref<TableSensor> TableController::SlotForNewBlock() const {
    // A block on its way already has a claim to a slot, so no second one is offered until it
    // lands.
    return _newBlockPending || !AnySpace() ? nullptr : FirstFreeSlot();
}

Ref<TableSensor> TableController::FirstFreeSlot() const {
    // Two passes keep list order within each group, and a closed slot is returned just when no
    // open one is free.
    for (const bool open : {true, false}) {
        for (const Ref<TableSensor>& slot : _allSensors) {
            if (slot->IsOpen() == open && slot->IsEmpty && !slot->IsFigureInHand()) return slot;
        }
    }
    return nullptr;
}

void TableController::SpawnFiguresFree(bool isTutorial) {
    ++freeRerollCount;
    PlayClick();
    _isBuyBtn = true;
    StartRoutine(DealNewBlock(isTutorial));
}

Routine TableController::DealNewBlock(bool isTutorial) {
    _newBlockPending = true;
    co_await Seconds(0.2f);
    // A figure picked up meanwhile may come back, and needs its slot.
    while (IsAnyFigureInHand()) co_await NextStep();
    // Must be lowered before the call below, which returns none while it is set.
    _newBlockPending = false;

    const Ref<TableSensor> slot = SlotForNewBlock();
    if (!slot) {
        log::Message("{}", AnySpace() ? "No empty disabled table found" : "Table shouldn't have more than 4 figures");
        co_return;
    }
    // Has to come before CreateFigure, which activates the slot and would hide that it was closed.
    if (!slot->IsOpen()) OpenAtRowEnd(slot);
    const int drawn = NewBlockIndex();
    const Ref<Figure> figure = CreateFigure(_figurePrefabList.at(isTutorial ? LessonNewBlockTemplate : drawn), slot);
    // The flag covers this one call and is lowered before the level-up.
    figure->DontFixIndex = true;
    figure->ToTableRewardedRoll(slot, true, true);
    figure->DontFixIndex = false;
    figure->LevelUp();
    figure->Sensor()->BlockOutline(true);
    figure->Sensor()->UpdateBackground();
    AnnounceDeal();
}

}  // namespace game
