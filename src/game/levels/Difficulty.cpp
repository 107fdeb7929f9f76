/*
 * Works out the ratio that scales the number of enemies from three parts: the decrease held by
 * `ReduceDifficulty`, the increase earned by defending waves, and the win streak bonus. `Start`
 * hooks `CheckDifficulty` to the wave end and the revive handler calls it too; each run ends by
 * firing `OnDifficultyChanged`. In variant B nothing is hooked up and the ratio stays at 1.
 */
#include "game/levels/Difficulty.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/ReduceDifficulty.h"
#include "services/boot/Variant.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

constexpr int FirstAdaptiveLevel = 15;
constexpr int LongStreak = 5;
constexpr float LowestRatio = 0.5f;
constexpr char WinStreakKey[] = "win_streak";

/// A wave was well defended when the castle has more hearts than this.
int HeartTarget(DifficultyType type) {
    switch (type) {
        case DifficultyType::Easy: return 8;
        case DifficultyType::Medium: return 6;
        case DifficultyType::SlightlyHard: return 4;
        case DifficultyType::Hard: return 2;
    }
    throw std::logic_error(fmt::format("Target heart for {} not found", static_cast<int>(type)));
}

}  // namespace

void Difficulty::OnCreate() {
    Instance = this;
    // Set before the search, so the type is right even when no record is found. The increment then
    // stays 0 and the cap 1, and good waves cannot lift the ratio.
    _difficulty.Type = LevelData::GetLevelDifficulty();
    const auto found = std::ranges::find(Difficulties, _difficulty.Type, &DifficultyInfo::Type);
    if (found != Difficulties.end()) {
        _difficulty = *found;
    } else {
        log::Warning("No difficulty record for type {}", static_cast<int>(_difficulty.Type));
    }
}

void Difficulty::Start() {
    DifficultyRatio = 1;
    if (Variant::IsB) return;
    EventsManager::OnWaveEnd.Add(this, &Difficulty::CheckDifficulty);
    EventsManager::OnReviveBtn.Add(this, &Difficulty::Revived);
    EventsManager::OnLose.Add(this, &Difficulty::ResetWinStreak);
    EventsManager::OnWinImmediate.Add(this, &Difficulty::IncreaseWinStreak);
    StartRoutine(CheckNextStep());
}

/// By then `ReduceDifficulty` has started too.
Routine Difficulty::CheckNextStep() {
    co_await NextStep();
    CheckDifficulty();
}

float Difficulty::LevelDecrease() const {
    return ReduceDifficulty::Decrease();
}

void Difficulty::SetLevelDecrease(float decrease) {
    ReduceDifficulty::SetDecrease(decrease);
}

void Difficulty::CheckDifficulty() {
    CheckWinStreakOnce();
    if (CanIncrease()) {
        // The comparison is strict: on Medium 7 hearts pass and 6 do not.
        const bool wellDefended = Castle::Instance->Health() > HeartTarget(Type());
        // Adds up over good waves and drops to 0 after a bad one. Each call that may increase
        // counts as one more wave, so an extra call for a mere refresh would add another
        // increment.
        WaveIncrease = wellDefended ? WaveIncrease + _difficulty.WaveIncrement : 0;
    }
    const float value = 1 - LevelDecrease() + WaveIncrease;
    // The bonus is added after the limits, so it can exceed the cap. A decrease of 0.3 and an
    // increase of 0.1 give 0.8, and a streak makes it 1.0. The floor is applied last, so it beats
    // a cap below 0.5.
    DifficultyRatio = std::max(std::min(value, _difficulty.TotalCap), LowestRatio) + WinStreak;
    UpdateDifficulty();
}

void Difficulty::CheckWinStreakOnce() {
    // `exchange` returns the old flag, so the stored streak is read by the first call only and
    // later wins do not change the bonus within the level.
    if (std::exchange(_checkedWinStreak, true)) return;
    HadWinStreak = GameManager::Level >= FirstAdaptiveLevel && DataSaver::Load(WinStreakKey, 0) >= LongStreak;
    WinStreak = HadWinStreak ? _winStreakIncrease : 0;
}

// Only levels from 15 on can grow harder, after the first wave and while there was no revive.
bool Difficulty::CanIncrease() const {
    if (LevelData::Level() < FirstAdaptiveLevel) return false;
    const bool pastFirstWave = EnemySpawner::CurrrentWave() > 1;
    log::Message("Can increase difficulty: {}", pastFirstWave);
    return pastFirstWave && !HasRevived;
}

void Difficulty::Revived() {
    WaveIncrease = 0;
    // Must be set before the check: the hearts refilled by the revive would otherwise count as a
    // well-defended wave.
    HasRevived = true;
    CheckDifficulty();
}

void Difficulty::ResetWinStreak() {
    if (GameManager::Level >= FirstAdaptiveLevel) DataSaver::Save(WinStreakKey, 0);
    WinStreak = 0;
    UpdateDifficulty();
}

void Difficulty::IncreaseWinStreak() {
    if (GameManager::Level < FirstAdaptiveLevel) return;
    // The world owns the call, because the scene may be gone by then.
    const auto increment = [] { DataSaver::Increment(WinStreakKey); };
    tween::DelayedCall(World::Current(), 0.1f, increment, Clock::Unscaled);
}

}  // namespace game
