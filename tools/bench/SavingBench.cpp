#include <benchmark/benchmark.h>

#include "game/save/Saving.h"
#include "playtest/Stage.h"

namespace game {
namespace {

/// What the start spends on a stored record before it can offer to resume it.
void ReadRecord(benchmark::State& state) {
    const std::string text = playtest::CrowdedRecord(static_cast<int>(state.range(0))).ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(Saving::FromJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadRecord)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
