/*
 * Reports the level to analytics as one start, a step per wave and one end, and keeps records on
 * the device from which an unfinished level can be reported later. While the level runs,
 * `GatherLoseData` refreshes those records at its turning points. An end event deletes them first,
 * so the same level isn't reported twice. If they are still there at the next start,
 * `HandlePreviousGameEvent` sends the abandon from them.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "game/analytics/GameplayData.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/SaveManager.h"
#include "services/storage/DataSaver.h"
#include "services/suite/PelkoAnalytics.h"

namespace game {
namespace {

constexpr const char* HadPreviousGameKey = "had_previous_game";
constexpr const char* PreviousGameWaveKey = "previous_game_wave";
constexpr const char* CastleDestroyed = "Castle was destroyed";
constexpr int StepScore = 1;
constexpr int EndScore = 0;

const AdditionalDataSaver& KeptRecords() {
    return SaveManager::Instance->AdditionalData();
}

PelkoAnalytics::Mission Mission(std::optional<int> userScore, AdditionalData data) {
    // The scene's own level is used, because a win may already have raised the stored one.
    const int level = GameManager::Level;
    return {.isTutorial = false,
            .missionType = "main",
            .missionName = fmt::format("main_{}", level),
            .missionID = std::to_string(level),
            .userScore = userScore,
            .missionAttempt = LevelData::AttemptCountOfSpecificLevel(level),
            .additionalData = std::move(data)};
}

AdditionalData AtWave(int wave) {
    // Keeps the wave within the level: of 10 waves, 0 becomes 1 and 11 becomes 10.
    return AdditionalData().Set("mission_data", MissionData::OfWave(std::clamp(wave, 1, EnemySpawner::WaveAmount())));
}

/// When a wave has finished, the current wave is already the next one.
AdditionalData Progress(bool waveFinished, bool stepRecord) {
    AdditionalData data = AtWave(EnemySpawner::CurrrentWave() - (waveFinished ? 1 : 0));
    // A fault in the measuring must cost neither the event nor the restart that follows it.
    Guarded({"measuring the gameplay"}, [&] { GameManager::FillGameplayData(data, waveFinished, stepRecord); });
    // Outside the guard, so the economy data is added even if the measuring fails.
    GameManager::FillEconomyData(data);
    return data;
}

void SendMissionStep(bool lost, bool abandoned) {
    log::Message("Wave ended: {}", EnemySpawner::CurrrentWave());
    // A step counts as a finished wave unless the level was lost or abandoned. With `CurrrentWave`
    // at 4, a finished step reports wave 3 and a lost one wave 4.
    AdditionalData data = Progress(!lost && !abandoned, true);
    PelkoAnalytics::MissionStep(Mission(StepScore, data.Set("fail_reason", lost ? CastleDestroyed : "")));
}

void PreviousGameEventHandled() {
    // Without this key the next start finds no game to report, even if later events save new
    // records.
    DataSaver::Delete(HadPreviousGameKey);
    DataSaver::Delete(PreviousGameWaveKey);
    KeptRecords().Delete();
}

void ReportWaveEnd() {
    // The current wave is already the next one, so leaving during it is reported under its own
    // number.
    DataSaver::Save(PreviousGameWaveKey, EnemySpawner::CurrrentWave());
    SendMissionStep(false, false);
}

void ReportWin() {
    PreviousGameEventHandled();
    // `OnWaveEnd` is not fired for the last wave, so its step is sent here, ahead of the
    // completion.
    SendMissionStep(false, false);
    log::Message("Win event");
    PelkoAnalytics::MissionCompleted(Mission(EndScore, Progress(true, false)));
}

void ReportPowerUp(std::string name) {
    // Built only to share the mission's names and attempt count; a power-up carries no score.
    const PelkoAnalytics::Mission mission = Mission(std::nullopt, AtWave(EnemySpawner::CurrrentWave()));
    PelkoAnalytics::PowerUpUsed({.missionID = mission.missionID,
                                 .missionType = mission.missionType,
                                 .missionAttempt = mission.missionAttempt,
                                 .powerUpName = std::move(name),
                                 .missionName = mission.missionName,
                                 .additionalData = mission.additionalData});
}

void SaveLoseEconomyData() {
    KeptRecords().SaveEconomyData(MoneyData::Coins(), PelkoEvents::Instance->CoinSpent);
}

void GatherLoseData() {
    const GameplayData record = GameManager::MeasureGameplayData(false);
    // Both forms are stored, since an abandon sends the step record with its step and the full
    // record with its end.
    KeptRecords().Save(record, GameManager::CreateStepData(record));
    SaveLoseEconomyData();
}

}  // namespace

void GameManager::HookMissionEvents() {
    EventsManager::OnLose.Add(this, &GatherLoseData);
    // Of the three `OnGameStarted` listeners, `StartMission` is added first, so the attempt is
    // counted before the others are added to the work.
    OnGameStarted.Add(this, &GameManager::StartMission);
    EventsManager::OnWaveEnd.Add(this, &ReportWaveEnd);
    EventsManager::OnWin.Add(this, &ReportWin);
    EventsManager::OnLoseTryAgainBtn.Add(this, &GameManager::TryAgain);
    EventsManager::OnFreezeBoost.Add(this, [] { ReportPowerUp("Freeze"); });
    EventsManager::OnCannonBoost.Add(this, [] { ReportPowerUp("Canon Boost"); });
    EventsManager::OnLevel2CanonBooster.Add(this, [] { ReportPowerUp("Level 2 Cannon"); });
    OnGameStarted.Add(this, &GameManager::DelayedLoseDataGather);
    EventsManager::OnWaveStart.Add(this, &GatherLoseData);
    EventsManager::OnFigureDragEnd.Add(this, &GatherLoseData);
    EventsManager::OnLose.Add(this, &GameManager::Lost);
    EventsManager::OnReviveBtn.Add(this, &GameManager::Revived);
    OnGameStarted.Add(this, &GameManager::SaveLastEconomyData);
}

void GameManager::StartMission() {
    const int wave = EnemySpawner::CurrrentWave();
    // Only a level at wave 1 counts as a new attempt; one resumed later continues the old attempt.
    // The count is raised before `Mission` reads it for the start event.
    if (wave == 1) LevelData::AddAttemptToSpecificLevel(Level);
    // The flag is set even when nothing is sent, as on a level resumed at wave 3, so
    // `StartEventsOnce` is true from here on.
    if (std::exchange(_startEventsOnce, true) || wave > 1) return;

    // From now until an end event, these two keys mark the level as unfinished.
    DataSaver::Save(HadPreviousGameKey, true);
    DataSaver::Save(PreviousGameWaveKey, wave);
    AdditionalData data;
    // Wave 0 stands for the time before the first wave; `AtWave` would turn it into 1.
    data.Set("mission_data", MissionData::OfWave(0));
    FillStartGameplayData(data);
    FillEconomyData(data);
    PelkoAnalytics::MissionStarted(Mission(std::nullopt, data));
}

void GameManager::ReportFailure() {
    PreviousGameEventHandled();
    // The failed wave gets its own step before the end event. Both name the wave being played, as
    // it was not finished.
    SendMissionStep(true, false);
    log::Message("Lost event");
    PelkoAnalytics::MissionFailed(Mission(EndScore, Progress(false, false).Set("fail_reason", CastleDestroyed)));
}

void GameManager::ReportAbandon() {
    PreviousGameEventHandled();
    SendMissionStep(false, true);
    log::Message("Restart event");
    PelkoAnalytics::MissionAbandoned(Mission(EndScore, Progress(false, false)));
}

void GameManager::DelayedLoseDataGather() {
    // Takes the first record shortly after the start, so a level left before any wave or drag has
    // one too.
    tween::DelayedCall(this, 0.05f, &GatherLoseData);
}

void GameManager::SaveLastEconomyData() {
    // Added only now, after the previous game has been dealt with, so that an earlier coin change
    // can't overwrite its economy record.
    EventsManager::OnMonayChange.Add(this, &SaveLoseEconomyData);
    ShowVersion();
}

void GameManager::HandlePreviousGameEvent() {
    // The key is missing after a reported end and on a first launch, and then there is nothing to
    // send.
    if (!DataSaver::Load(HadPreviousGameKey, false)) return;
    FirePreviousGameMissionAbandon(DataSaver::Load(PreviousGameWaveKey, 1));
}

void GameManager::FirePreviousGameMissionAbandon(int wave) {
    log::Message("Firing mission abandon for previous save in {} wave", wave);
    // Everything is loaded before `PreviousGameEventHandled` deletes it below.
    const std::map<std::string, std::any> records = KeptRecords().Load();
    const auto [coins, spent] = KeptRecords().LoadEconomyData();
    if (!records.contains("step_data")) {
        log::Error("Couldn't find previous step gameplay data. Skipping previous mission's abandon level event.");
        return;
    }
    PreviousGameEventHandled();

    AdditionalData end = AtWave(wave).Set("economy_data", EconomyData{coins, spent});
    AdditionalData step = end;
    // `any_cast` throws if the stored type differs, so the loader must return exactly
    // `StepGameplayData` under this key and `GameplayData` under the other.
    step.Set("fail_reason", "").Set("gameplay_data", std::any_cast<StepGameplayData>(records.at("step_data")));
    log::Message("Sending events: {}", EnemySpawner::CurrrentWave());
    // Sent before the full record is looked up, so a missing one costs only the abandon event.
    PelkoAnalytics::MissionStep(Mission(StepScore, step));

    log::Message("Abandon event");
    if (!records.contains("gameplay_data")) {
        log::Error("Couldn't find previous gameplay data. Skipping previous mission's abandon level event.");
        return;
    }
    end.Set("gameplay_data", std::any_cast<GameplayData>(records.at("gameplay_data")));
    PelkoAnalytics::MissionAbandoned(Mission(EndScore, end));
}

}  // namespace game
