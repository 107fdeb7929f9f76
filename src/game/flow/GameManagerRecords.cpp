/*
 * Fills the gameplay and economy records that are put into `AdditionalData`. `Measure` writes the
 * fields shared by the plain and the step record through their common base, and `MeasureStep` adds
 * those that only a step has. The values are read live from the singletons, so `PelkoEvents`,
 * `Castle` and, for a step, `Difficulty` must exist by then. `CreateStepData` instead derives a
 * step record from a finished plain one and measures only the active mechanics anew.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "game/analytics/GameplayData.h"
#include "game/analytics/MechanicsCalculator.h"
#include "game/analytics/PelkoEvents.h"
#include "game/figures/Figure.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

void MeasureLongestRoute(IGameplayData& record, bool nextStep) {
    PelkoEvents& events = *PelkoEvents::Instance;
    // The callback holds `record` and `nextStep` by reference, so it has to run before this
    // function returns.
    events.GetPaths(nextStep, [&](const std::vector<int>& lengths, const std::vector<int>& ratios) {
        const std::vector<int> damages = events.CalculateTotalPathDamage(nextStep);
        const int count = static_cast<int>(lengths.size());
        // The lists are parallel, so one index picks the same route in each. On a tie the first
        // longest wins: lengths 4, 9, 9 give index 1. An empty list gives index 0, and `at` then
        // throws.
        const int longest = static_cast<int>(std::ranges::max_element(lengths) - lengths.begin());
        record.path_length = lengths.at(longest);
        record.path_ratio = ratios.at(longest);
        record.damage_amount = damages.at(longest);
        record.damage_ratio = events.CalculateTotalPathDamageRatio(count, nextStep, damages).at(longest);
        record.path_reached = events.GetEnemyMaxDistance(longest);
    });
}

void Measure(IGameplayData& record, bool nextStep) {
    MeasureLongestRoute(record, nextStep);
    record.purchased_blocks = PelkoEvents::Instance->PurchasedBlocks();
    record.revive_count = PelkoEvents::Instance->RevivedCount();
    record.rv_blocks = PelkoEvents::Instance->RvBlocks();
    record.current_Health = static_cast<float>(Castle::Instance->Health());
    record.mechanic = MechanicsCalculator::GetAllMechanicsDistinct();
    record.AverageUsedBlocks = GameManager::GetActiveFigures();
    record.perfect_maze = GameManager::IsAllMechanicsUsed(std::nullopt);
}

StepGameplayData MeasureStep(bool nextStep) {
    StepGameplayData record;
    Measure(record, nextStep);
    // With `nextStep` the counter is taken as one ahead of the wave being measured: wave 2 counts
    // as the first then, but not without it.
    const bool isFirstWave = EnemySpawner::CurrrentWave() - (nextStep ? 1 : 0) == 1;
    record.mechanic_used = MechanicsCalculator::GetActiveMechanicsDistinct();
    // A whole percentage: a ratio of 0.85 is recorded as 85. The first wave is recorded as 100
    // whatever the ratio is.
    record.difficulty_ratio = isFirstWave ? 100 : RoundToInt(Difficulty::Instance->DifficultyRatio * 100);
    record.win_streak = DataSaver::Load("win_streak", 0);
    return record;
}

}  // namespace

GameplayData GameManager::MeasureGameplayData(bool nextStep) {
    GameplayData record;
    Measure(record, nextStep);
    return record;
}

void GameManager::FillGameplayData(AdditionalData& data, bool nextStep, bool stepData,
                                   const std::function<void()>& onComplete) {
    if (stepData) {
        data.Set("gameplay_data", MeasureStep(nextStep));
    } else {
        data.Set("gameplay_data", MeasureGameplayData(nextStep));
    }
    // Called before this function returns, once the record is in `data`; an empty callback is
    // skipped.
    if (onComplete) onComplete();
}

void GameManager::FillStartGameplayData(AdditionalData& data) {
    data.Set("gameplay_data", StartGameplayData{.mechanic = MechanicsCalculator::GetAllMechanicsDistinct()});
}

void GameManager::FillEconomyData(AdditionalData& data) {
    data.Set("economy_data", EconomyData{MoneyData::Coins(), PelkoEvents::Instance->CoinSpent});
}

std::any GameManager::CreateStepData(const std::any& data) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing. It matches the
    // exact type, so a record that is already a step one also takes the error path and comes back
    // unchanged.
    const auto* plain = std::any_cast<GameplayData>(&data);
    if (!plain) {
        log::Error("The data is not gameplay data. It is {}. returning as is", TypeName(data.type()));
        return data;
    }
    StepGameplayData step;
    // Assigns the shared base part only. The step's own fields keep their defaults, apart from
    // `mechanic_used` below.
    static_cast<IGameplayData&>(step) = *plain;
    step.mechanic_used = MechanicsCalculator::GetActiveMechanicsDistinct();
    // Those who read the reports expect a derived record to lack these.
    step.damage_ratio = 0;
    step.AverageUsedBlocks = 0;
    step.perfect_maze.reset();
    return step;
}

// The sum of the levels of the placed figures, not their number: two figures of levels 1 and 3
// give 4. Areas without a figure add nothing.
int GameManager::GetActiveFigures() {
    int levels = 0;
    try {
        for (const FigureAreaInfo& placed : MyPath::GetFigures()) {
            if (placed.Figure) levels += placed.Figure->Level();
        }
    } catch (const std::exception& error) {
        log::Error("Something went wrong when counting figures: {}", error.what());
        ReportException({"counting the figures"}, error);
    }
    // After an exception this is the sum reached so far, which is why `levels` is declared outside
    // the `try`.
    return levels;
}

std::optional<bool> GameManager::IsAllMechanicsUsed(std::optional<bool> defaultValue) {
    const std::size_t count = MechanicsCalculator::GetAllMechanics().size();
    // With no mechanics at all the sizes would match as 0 and 0 and read as true, so the caller
    // chooses the answer for that case.
    if (count == 0) return defaultValue;
    return MechanicsCalculator::GetActiveMechanics().size() == count;
}

}  // namespace game
