/*
 * Writes the level in progress to the store as one JSON text and decides whether a stored one may
 * be used. At the start the balance goes back to what the level began with, and a coins-only
 * record is written unless a full one is waiting. Wave ends and revives replace it with a full
 * record, and a win, a loss or a restart deletes it. Callers get at the record through `TryLoad`
 * or `TryLoadForOnlyCoins`, which both go through the cached `Read`.
 */
#include "game/save/SaveManager.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/StaticReset.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/SavedBoard.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableController.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

// These count as tutorial levels besides everything below 5: level 10 keeps no full record, level
// 11 does.
constexpr int _tutorialLevels[] = {1, 2, 3, 4, 10, 15, 20, 30, 40, 50, 60};
/// By then the wave's coins have flown in, and the table has been dealt.
constexpr float SettleSeconds = 0.9f;

int Balance() {
    return MoneyData::Coins();
}

/// The record last read, and the text that it was read from: a start asks for the record three to five times, and a
/// long one takes a while to read.
struct LastRead {
    std::string text;
    Saving record;
};
std::optional<LastRead> lastRead;
int reads = 0;
const StaticReset reset([] {
    lastRead.reset();
    reads = 0;
});

/// An unreadable text is logged and deleted.
std::optional<Saving> Read() {
    if (!DataSaver::Has(Saving::Key)) return std::nullopt;
    std::string text = DataSaver::Load(Saving::Key, "");
    // Comparing the text itself means that writing or deleting the record needs no step to
    // invalidate the cache.
    if (!lastRead || lastRead->text != text) {
        ++reads;
        try {
            Saving record = Saving::FromJson(text);
            // Assigned after the parse has succeeded, so a damaged text never pairs up with an
            // older record.
            lastRead = {std::move(text), std::move(record)};
        } catch (const std::exception& error) {
            SaveManager::DiscardDamaged(error);
            return std::nullopt;
        }
    }
    // A copy, which callers may change and write back without touching the cache.
    return lastRead->record;
}

void Write(const Saving& data) {
    DataSaver::Save(Saving::Key, data.ToJson());
}

void WriteAndLog(const Saving& data) {
    Write(data);
    log::Message("Saved {}", LevelData::Level());
}

std::nullopt_t Refuse(const std::string& reason) {
    log::Message("--- {}", reason);
    return std::nullopt;
}

std::nullopt_t RefuseLevel(const Saving& data) {
    return Refuse(fmt::format("Level incorrect: {} != {}", data.Level, LevelData::Level()));
}

// `LoadProgress` and `LoadNextFigure` put these values back, so a field added here needs its
// counterpart there.
void GatherSupply(Saving& data) {
    const NextItemHolder& holder = *NextItemHolder::Instance;
    const FiguresSpawner& supply = *FiguresSpawner::Instance;
    data.SpawnCost = TableController::FiguresPrices;
    data.ItemCost = holder.CurrentCost;
    data.UsedCosts = holder.UsedCosts();
    data.CurrentCosts = holder.CurrentCosts();
    data.ContainerIndex = supply.CurrentIndex;
    data.LastNextItemIndex = supply.LastSpawnedNext();
    data.LastNextItemLevel = supply.LastSpawnedNextLevel();
    data.CurrentLevelCalculator = supply.LevelCalculator.Current;
    data.Is2NdLevelSpawned = supply.LevelCalculator.Spawned2NdLevel();
    data.Is3RdLevelSpawned = supply.LevelCalculator.Spawned3RdLevel();
}

}  // namespace

void SaveManager::OnCreate() {
    Instance = this;
    EventsManager::OnGameStart.Add(this, &SaveManager::CheckLoad);
    EventsManager::OnWaveEnd.Add(this, &SaveManager::Save);
    EventsManager::OnWaveEnd.Add(this, &SaveManager::SaveWithDelay);
    EventsManager::OnReviveBtn.Add(this, &SaveManager::ForRevive);
    EventsManager::OnWin.Add(this, &SaveManager::DeleteSaving);
    EventsManager::OnLose.Add(this, &SaveManager::DeleteSaving);
    EventsManager::OnLoseTryAgainBtn.Add(this, &SaveManager::DeleteSaving);
    EventsManager::OnLevelRestart.Add(this, &SaveManager::DeleteSavingAndSaveCoins);
}

void SaveManager::Start() {
    EventsManager::OnReviveBtn.Add(this, &SaveManager::FullHealthOfLastSaving);
    StartRoutine(Begin());
}

/// `GameManager` starts first, so a record that cannot be restored has been discarded by now.
Routine SaveManager::Begin() {
    // The order matters: the balance is restored first, then remembered as the level's start, and
    // `SaveCoinsIfNoLoadData` writes that remembered value at the end.
    LoadLevelCoinsIfHas();
    _levelCoins = Balance();
    co_await HoldBackHardLevelAlert();
    SaveCoinsIfNoLoadData();
}

std::optional<Saving> SaveManager::TryLoad() {
    std::optional<Saving> data = Read();
    if (!data) return std::nullopt;
    // A coins-only record has no board to resume, so it is refused here and left to
    // `TryLoadForOnlyCoins`.
    if (data->Health == Saving::Unusable || data->Wave == Saving::CoinsOnly) return Refuse("Has invalid saving");
    if (IsVersionMismatch(*data)) return Refuse("Has deprecated saving. Can't Load");
    if (data->Level != LevelData::Level()) return RefuseLevel(*data);
    if (IsTutorialLevel()) return Refuse(fmt::format("In tutorial: {} < 5 or in tutorial levels", data->Level));
    return data;
}

std::optional<Saving> SaveManager::TryLoadForOnlyCoins() {
    std::optional<Saving> data = Read();
    if (!data) return Refuse("Doesn't have saving");
    // A record of another version passes whatever its wave or level, since its caller takes
    // nothing but the coins from it. Its board stays out of reach, as `TryLoad` refuses it.
    if (IsVersionMismatch(*data)) return data;
    if (data->Wave != Saving::CoinsOnly) return Refuse("Has invalid saving");
    if (data->Level != LevelData::Level()) return RefuseLevel(*data);
    return data;
}

int SaveManager::RecordReads() {
    return reads;
}

bool SaveManager::IsVersionMismatch(const Saving& data) {
    return data.GameVersion != build::Version;
}

bool SaveManager::IsTutorialLevel() {
    return LevelData::Level() < 5 || std::ranges::count(_tutorialLevels, LevelData::Level()) > 0;
}

void SaveManager::DeleteSaving() {
    DataSaver::Delete(Saving::Key);
}

void SaveManager::DiscardDamaged(const std::exception& fault) {
    log::Error("The stored level is damaged, so the level starts afresh: {}", fault.what());
    DeleteSaving();
}

// Takes `CoinsOfLevel` from either kind of record, not `CurrentCoins`. If a level began with 200
// coins and was left with 350, the start shows 200, and accepting the offer brings back the 350.
void SaveManager::LoadLevelCoinsIfHas() {
    std::optional<Saving> data = TryLoad();
    if (!data) data = TryLoadForOnlyCoins();
    if (data) MoneyData::Set(data->CoinsOfLevel);
}

void SaveManager::SaveCoinsIfNoLoadData() const {
    // A full record that can still be resumed must not be overwritten. Anything else, such as a
    // record of another level or version, is replaced.
    if (TryLoad()) return;
    Saving data(Saving::CoinsOnly, _levelCoins);
    data.Level = LevelData::Level();
    data.GameVersion = build::Version;
    Write(data);
}

void SaveManager::DeleteSavingAndSaveCoins() {
    // Deleted first, or `SaveCoinsIfNoLoadData` would find the full record and return without
    // writing the new balance.
    DeleteSaving();
    _levelCoins = MoneyData::RoundedCoins();
    SaveCoinsIfNoLoadData();
}

void SaveManager::Save() const {
    if (!IsTutorialLevel()) WriteAndLog(GatherData());
}

// Follows the full record that `Save` writes at the same wave end, to catch the coins still on
// their way at that moment.
void SaveManager::SaveWithDelay() {
    tween::DelayedCall(this, SettleSeconds, [this] { SaveOnlyCoinsAndDifficulty(); });
}

void SaveManager::SaveOnlyCoinsAndDifficulty() const {
    std::optional<Saving> data = IsTutorialLevel() ? std::nullopt : TryLoad();
    // A win, loss or restart during the delay has removed the full record, and this keeps the late
    // call from bringing it back.
    if (!data) return;
    // The rest of the record stays as the wave's end left it, so figures moved during the delay
    // are not picked up.
    GatherCoinsAndDifficulty(*data);
    WriteAndLog(*data);
}

void SaveManager::SaveLevelCoins() {
    std::optional<Saving> data = IsTutorialLevel() ? std::nullopt : TryLoad();
    if (!data) return;
    data->CurrentCoins = data->CoinsOfLevel = Balance();
    data->CurrentCoinReward = GamePlayPanelUI::Instance->GetCoinReward();
    WriteAndLog(*data);
}

void SaveManager::ForRevive() {
    // No wave has been completed yet, so the coins-only record stays.
    if (EnemySpawner::CurrrentWave() == 1) return;
    // While this is set, `GatherData` includes the table's figures. It must last until the delayed
    // save, which runs long after this method has returned.
    _justRevived = true;
    // Saved at once in case the game is left during the delay, and again when the table and the
    // coins have settled.
    Save();
    tween::DelayedCall(this, SettleSeconds, [this] {
        Save();
        _justRevived = false;
    });
}

// Changes the health and the revive state in the stored record and leaves its board alone. After a
// revive in wave 1 `TryLoad` refuses the coins-only record, so nothing is written.
void SaveManager::FullHealthOfLastSaving() {
    std::optional<Saving> data = TryLoad();
    if (!data) return;
    data->Health = Castle::Instance->Health();
    data->RevivedCount = GameManager::IsRevive();
    Write(*data);
}

Saving SaveManager::GatherData() const {
    Saving data;
    data.Health = Castle::Instance->Health();
    data.Wave = EnemySpawner::CurrrentWave();
    data.Level = LevelData::Level();
    data.SpeedUp = GamePlayPanelUI::Instance->GetSpeed();
    data.RevivedCount = GameManager::IsRevive();
    data.GameVersion = build::Version;
    data.CoinsSpent = PelkoEvents::Instance->CoinSpent;
    data.PurchasedBlocks = PelkoEvents::Instance->PurchasedBlocks();
    data.RvBlocks = PelkoEvents::Instance->RvBlocks();
    GatherCoinsAndDifficulty(data);
    GatherSupply(data);
    data.RemovedObstacles = SavedBoard::GatherRemovedObstacles();
    // The same list serves both calls below: `GatherFigures` leaves out what is on it and
    // `GatherTableFigures` stores it, so no figure is recorded twice. Outside a revive it is
    // empty, and the record brings no table.
    const std::vector<Ref<Figure>> table = _justRevived ? SavedBoard::TableFigures() : std::vector<Ref<Figure>>();
    data.Figures = SavedBoard::GatherFigures(table);
    data.TableFigures = SavedBoard::GatherTableFigures(table);
    log::Message("Saved table figures: {}", SavedBoard::Describe(data.TableFigures));
    return data;
}

// Shared by the full save and the delayed one. `CurrentCoins` is the live balance, while
// `CoinsOfLevel` stays at the balance the level started with.
void SaveManager::GatherCoinsAndDifficulty(Saving& data) const {
    const Difficulty& difficulty = *Difficulty::Instance;
    data.CurrentCoins = Balance();
    data.CoinsOfLevel = _levelCoins;
    data.CurrentCoinReward = GamePlayPanelUI::Instance->GetCoinReward();
    data.Difficulty = difficulty.DifficultyRatio;
    data.LevelDecrease = difficulty.LevelDecrease();
    data.WaveIncrease = difficulty.WaveIncrease;
    data.WinStreak = difficulty.WinStreak;
    data.HasRevived = difficulty.HasRevived;
    data.HadWinStreak = difficulty.HadWinStreak;
}

}  // namespace game
