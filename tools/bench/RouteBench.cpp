#include <chrono>

#include <benchmark/benchmark.h>

#include "game/levels/LevelFiles.h"
#include "game/paths/MyPath.h"
#include "playtest/GameState.h"
#include "playtest/Session.h"

namespace game {
namespace {

constexpr int Level = 6;

/// The largest board, and nearly empty, so that each of the six searches floods all of it.
LevelInfo ThreeRoutesThroughPortals() {
    LevelInfo level = *LevelFiles::All().at(Level - 1);
    level.GridSize = {12, 14};
    level.AimIndex = {10, 1};
    level.Obstacles = {{1, 13}, {2, 13}, {3, 13}, {4, 13}};
    level.CellInfos = {{.CellType = CellType::Portal, .pos = {3, 14}}, {.CellType = CellType::Portal, .pos = {2, 9}}};
    level.WaveInfos = {{.entrances = {{{1, 15}}, {{2, 15}}, {{0, 14}}}}};
    return level;
}

/// What each new cell under a dragged figure costs: the searches, the listeners and the lines.
void RecomputeRoutes(benchmark::State& state) {
    playtest::Session session;
    session.Set("Level", Level);
    session.Start([] { LevelFiles::Replace(Level, ThreeRoutesThroughPortals()); });
    session.Until(playtest::IsInLevel);
    if (!MyPath::TryCreatePath(true) || MyPath::IsPortalOnPath != std::vector(3, true)) {
        return state.SkipWithError("The three routes must all jump");
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MyPath::TryCreatePath(true));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Untimed: without it the tweens that the listeners start would pile up.
        session.Step();
    }
}
BENCHMARK(RecomputeRoutes)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
