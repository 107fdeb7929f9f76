#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/save/Saving.h"
#include "playtest/Session.h"
#include "playtest/Stage.h"

namespace game {
namespace {

/// What the start spends on a stored record before it can offer to resume it: one with a figure on each cell of the
/// largest board, and one about as long as a record may be (`Saving::LongestText`), as a longer one is refused unread.
void ReadRecord(benchmark::State& state) {
    const std::string text = playtest::CrowdedRecord(static_cast<int>(state.range(0))).ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(Saving::FromJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadRecord)->Arg(168)->Arg(2'100)->Unit(benchmark::kMillisecond);

/// From the launch until the start has answered a stored record of an older version of the game, which it asks for
/// four times before it gives the level its balance and replaces the record with a coins-only one. The record of
/// 100,000 figures (24 MB) is longer than any that may be read, and is refused before it is.
void StartOnRecord(benchmark::State& state) {
    log::SetThreshold(log::Level::Warning);
    Saving record = playtest::CrowdedRecord(static_cast<int>(state.range(0)));
    record.GameVersion = "0.0.1";
    const std::string text = record.ToJson();
    playtest::Session session;
    session.Set("Level", playtest::StagedLevel);
    session.Start();
    // Until the first start has answered its own record.
    session.Wait(1);
    for (auto _ : state) {
        state.PauseTiming();
        session.Set(Saving::Key, text);
        session.Step();
        session.Quit();
        state.ResumeTiming();
        session.Start();
        if (!session.Until([&] { return settings::GetString(Saving::Key) != text; }))
            return state.SkipWithError("The start kept the record");
    }
}
BENCHMARK(StartOnRecord)->Arg(0)->Arg(2'100)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
