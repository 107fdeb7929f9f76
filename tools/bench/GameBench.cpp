/*
 * Measures the whole game on a 12 x 14 board: how long a restart takes, and how long a step takes
 * as the wave grows. Both benchmarks stage the same one-wave level and differ in the number of
 * enemies. The step benchmark first builds its towers and waits until the whole wave is out, so
 * that spawning stays outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/levels/EnemySpawner.h"
#include "playtest/Session.h"
#include "playtest/Stage.h"

namespace game {
namespace {

// Doubled braces are literal JSON braces to the formatter; the single pair takes the enemy count.
void StartWithWaveOf(playtest::Session& session, std::int64_t enemies) {
    log::SetThreshold(log::Level::Warning);
    playtest::StartStaged(session, fmt::format(R"({{
      "GridSize": [12, 14], "AimIndex": [11, 1],
      "Figures": [{{"figuresType": ["Figure1", "Figure2", "Figure3"]}}], "FiguresPool": ["Figure1"],
      "WaveInfos": [{{"entrances": [{{"StartIndex": [1, 15], "SpawnInfos": [
        {{"SpawnRate": 0, "EnemyInfos": [{{"Type": "Soldier2", "Amount": {}}}]}}]}}]}}]}})",
                                               enemies));
}

/// From the tap on Restart to the first step of the new scene.
void LoadLargestLevel(benchmark::State& state) {
    playtest::Session session;
    StartWithWaveOf(session, 1);
    for (auto _ : state) {
        GameManager::Instance->Restart();
        session.Step(2);
    }
}
BENCHMARK(LoadLargestLevel)->Unit(benchmark::kMillisecond);

/// Through a serpentine under thirty towers.
void StepByEnemies(benchmark::State& state) {
    playtest::Session session;
    StartWithWaveOf(session, state.range(0));
    // Six rows of five make thirty towers. Rows 13, 9 and 5 start at column 1 and rows 11, 7 and 3
    // at column 3, so the gap changes sides.
    for (int row = 13; row >= 3; row -= 2) {
        for (int domino = 0; domino < 5; ++domino)
            playtest::StandFigure(1, {(row % 4 == 1 ? 1 : 3) + 2 * domino, row}, 2);
    }
    EnemySpawner::Instance->StartWave();
    const auto allAreOut = [&] {
        // Health is topped up at each check while the wave comes out, so that losses don't keep
        // the count below the target.
        for (const Ref<Enemy>& enemy : EnemySpawner::enemies) enemy->SetHealth(1e6f);
        return std::ssize(EnemySpawner::enemies) >= state.range(0);
    };
    if (!session.Until(allAreOut)) return state.SkipWithError("The enemies did not all come");
    for (auto _ : state) session.Step();
}
BENCHMARK(StepByEnemies)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
