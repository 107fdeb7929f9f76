/*
 * Offers the stored level in a window and carries out the answer. `CheckLoad` validates the record
 * and opens the offer, and `CloseOffer` ends it for whichever of `Load` and `DontLoad` comes
 * first. `Load` then restores the counters, the board, the wave and the table in that order, while
 * `DontLoad` trades the record for a coins-only one.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/SaveManager.h"
#include "game/save/SavedBoard.h"
#include "game/save/SavingRules.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/NextItemHolder.h"
#include "game/table/TableController.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/windows/GeneralWindow.h"

namespace game {
namespace {

void LoadProgress(const Saving& data) {
    // The table and the spawner each hold the index, so both must receive it.
    TableController::Instance->ContainerIndex = data.ContainerIndex;
    FiguresSpawner::Instance->CurrentIndex = data.ContainerIndex;
    log::Message("Loading index: {}", data.ContainerIndex);
    Castle::Instance->SetHealth(data.Health);
    TableController::FiguresPrices = data.SpawnCost;
    GameManager::SetIsRevive(data.RevivedCount);
    EnemySpawner::SetWaveNumber(data.Wave);
}

void LoadNextFigure(const Saving& data) {
    NextItemHolder& holder = *NextItemHolder::Instance;
    holder.CurrentCost = data.ItemCost;
    holder.SetUsedCosts(data.UsedCosts);
    holder.SetCurrentCosts(data.CurrentCosts);
    FiguresSpawner& supply = *FiguresSpawner::Instance;
    supply.LevelCalculator.Current = data.CurrentLevelCalculator;
    supply.LevelCalculator.SetSpawned2NdLevel(data.Is2NdLevelSpawned);
    supply.LevelCalculator.SetSpawned3RdLevel(data.Is3RdLevelSpawned);
    supply.SetLastSpawnedNext(data.LastNextItemIndex, data.LastNextItemLevel);
}

void LoadDifficulty(const Saving& data) {
    Difficulty& difficulty = *Difficulty::Instance;
    difficulty.DifficultyRatio = data.Difficulty;
    difficulty.SetLevelDecrease(data.LevelDecrease);
    difficulty.HasRevived = data.HasRevived;
    difficulty.HadWinStreak = data.HadWinStreak;
    difficulty.WinStreak = data.WinStreak;
    difficulty.WaveIncrease = data.WaveIncrease;
    // Comes last, so that the update works from all the restored values.
    difficulty.UpdateDifficulty();
}

}  // namespace

void SaveManager::CheckLoad() {
    const std::optional<Saving> data = TryLoad();
    if (!data) return;
    try {
        // Checked before the window opens, so a damaged record is discarded and never offered.
        CheckSaving(*data);
    } catch (const std::exception& fault) {
        return DiscardDamaged(fault);
    }
    Popup->OpenWindow();
    levelText->text = std::to_string(data->Level);
    waveText->text = std::to_string(data->Wave);
    // The cast keeps the fraction, and the clamp shows health above `FullHearts` as a full heart.
    heartImg->fillAmount = Clamp01(static_cast<float>(data->Health) / Castle::FullHearts);
    CanLoad = true;
    _isOfferOpen = true;
}

Routine SaveManager::HoldBackHardLevelAlert() {
    if (!EnemySpawner::IsHardLevel() || !TryLoad()) co_return;
    // The alert is put off until the window has closed, whichever answer was given.
    Popup->WindowCloseEnd.Add(this, &SaveManager::ShowHardLevelAlertIfNeeded);
    GamePlayPanelUI::HideHardLevelAlert();
    co_await NextStep();
    // Hidden a second time, in case it was shown again between the two steps.
    GamePlayPanelUI::HideHardLevelAlert();
}

void SaveManager::ShowHardLevelAlertIfNeeded() {
    if (EnemySpawner::IsHardLevel()) GamePlayPanelUI::HardLevelAlert();
}

void SaveManager::Update() {
    // Like the buttons, the key waits for the window: one that is still opening could not be closed.
    if (input::KeyPressed(Key::L) && !Popup->Animating) Load();
}

std::optional<Saving> SaveManager::CloseOffer() {
    // `exchange` reads and clears the flag at once, so a second click or key press gets no record
    // and does nothing.
    if (!std::exchange(_isOfferOpen, false)) return std::nullopt;
    Popup->CloseWindow();
    return TryLoad();
}

void SaveManager::Load() {
    const std::optional<Saving> data = CloseOffer();
    if (!data) return;
    // Tells code that runs during the restoring, such as listeners of the events fired below, that
    // this is not normal play. Both flags are cleared once the table is back.
    _isLoading = true;
    // A table of kinds that the game lacks brings none, and is dealt afresh.
    HadPreviousTableFigures = std::ranges::any_of(
        data->TableFigures, [](const FigureData& figure) { return TableController::HasFigureID(figure.ID); });
    LoadProgress(*data);
    LoadNextFigure(*data);
    PelkoEvents::Instance->SetPurchasedBlocks(data->PurchasedBlocks);
    PelkoEvents::Instance->SetRvBlocks(data->RvBlocks);
    LoadDifficulty(*data);
    GamePlayPanelUI::Instance->SetCoinReward(data->CurrentCoinReward);
    // Replaces the starting balance that `Begin` had set with the one held when the record was
    // saved.
    MoneyData::Set(data->CurrentCoins);

    // One object for the whole restoring: it remembers a figure of the highest level that lacks
    // its tower until `AskForMissingTower`.
    SavedBoard board;
    // Obstacles go first, as figures may stand on the cells that they free.
    SavedBoard::RemoveObstacles(data->RemovedObstacles);
    board.LoadFigures(data->Figures);
    EventsManager::FireOnWaveLoaded(data->Wave);
    board.LoadTableFigures(data->TableFigures);
    _isLoading = false;
    HadPreviousTableFigures = false;
    // Set after the figures are back, so the stored sum replaces anything counted while restoring
    // them.
    PelkoEvents::Instance->CoinSpent = data->CoinsSpent;
    board.AskForMissingTower();
}

void SaveManager::DontLoad() {
    const std::optional<Saving> data = CloseOffer();
    if (!data) return;
    // The record must be gone before `SaveCoinsIfNoLoadData`, which would otherwise keep it.
    // Listeners still receive the declined record from the copy in `data`.
    DeleteSaving();
    SaveCoinsIfNoLoadData();
    OnDidntLoad.Invoke(*data);
}

}  // namespace game
