/*
 * Plays a range of levels with a simulated player and prints one JSON report for each level to
 * standard output. For each level it plays attempts until one is won or they run out, reports on
 * the last, and then leaves by the button that fits the result. A won level leads into the next
 * within the same session, while a lost one ends the session and the next level starts afresh. If
 * a references file is asked for, wave listeners also collect route lengths and damages, which are
 * written once all levels are done.
 */
#include <chrono>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "game/analytics/PelkoEvents.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "playtest/Commands.h"
#include "playtest/GameState.h"
#include "playtest/Player.h"
#include "playtest/Targets.h"

namespace playtest {
namespace {

using namespace game;

// Clamped, so that a castle hit below zero reports 0 hearts.
int Hearts() {
    return std::clamp(Castle::Instance->Health(), 0, Castle::FullHearts);
}

// The step after the tap lets the game run a frame before the caller goes on.
void LeaveBy(Session& session, const char* control) {
    session.Tap(TargetPoint(control));
    session.Step();
}

// Gives 0 for a board without figures.
int HighestFigureLevel() {
    int highest = 0;
    for (const FigureAreaInfo& placed : MyPath::GetFigures()) highest = std::max(highest, placed.Figure->Level());
    return highest;
}

/// Notes the length of each route and the fire along it, whenever a wave of this scene starts.
void RecordMazes(nlohmann::json& levels) {
    EventsManager::OnWaveStart.Add(PelkoEvents::Instance, [&levels] {
        // Indexing a JSON array past its end fills the gap with nulls, so levels and waves need no
        // preparation. Waves count from 1 and entries from 0: wave 3 goes to entry 2. A retried
        // level overwrites the waves it reaches again.
        nlohmann::json& wave = levels[EnemySpawner::Instance->GetCurrentLevel()][EnemySpawner::CurrrentWave() - 1];
        PelkoEvents::Instance->GetPaths(false, [&](const auto& lengths, const auto&) { wave["Lengths"] = lengths; });
        wave["Damages"] = PelkoEvents::Instance->CalculateTotalPathDamage(false);
    });
}

void WriteReferences(const nlohmann::json& levels, const std::filesystem::path& file) {
    std::ofstream output(file);
    // The first exchange yields the opening of the document and later ones a comma, so no comma
    // trails. Levels that were never recorded are null and come out as empty lists.
    const char* separator = "{\"levels\": [\n  ";
    for (const nlohmann::json& waves : levels)
        output << std::exchange(separator, ",\n  ") << (waves.is_null() ? "[]" : waves.dump());
    // Flushed before the check, so that a failed write throws here and does not pass unnoticed
    // when the stream closes.
    if (!(output << "\n]}\n" << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

/// Ends on the panel of the last attempt, which the report describes.
nlohmann::ordered_json PlayAttempts(Session& session, Player& player, int attempts, nlohmann::json* mazes) {
    // Taken once, so the report counts exceptions over all attempts, whereas the time and the
    // hearts are those of the last attempt.
    const int exceptionsBefore = ExceptionCount();
    // The loop ends only by the return below. With three attempts, losses on the first two tap
    // TryAgain, and a loss on the third is reported.
    for (int attempt = 1;; ++attempt) {
        const double began = Time::UnscaledNow();
        if (mazes) RecordMazes(*mazes);
        // Shared with the listener, which holds its own copy of the pointer and so can outlive
        // this pass of the loop.
        const auto heartsBeforeWave = std::make_shared<std::vector<int>>();
        EventsManager::OnWaveStart.Add(Castle::Instance, [=] { heartsBeforeWave->push_back(Hearts()); });
        player.PlayLevel(attempt);
        const bool won = Phase() == "won";
        if (!won && attempt < attempts) {
            LeaveBy(session, "TryAgain");
            continue;
        }
        // Read while the scene still stands, so the caller must leave it only afterwards. The wave
        // is capped at the level's wave amount.
        return {{"level", GameManager::Level},
                {"won", won},
                {"attempts", attempt},
                {"hearts", Hearts()},
                {"hearts_before_wave", *heartsBeforeWave},
                {"hard", EnemySpawner::IsHardLevel()},
                {"bonus", EnemySpawner::IsBonusWave()},
                {"game_seconds", RoundToInt(static_cast<float>(Time::UnscaledNow() - began))},
                {"exceptions", ExceptionCount() - exceptionsBefore},
                {"wave", std::min(EnemySpawner::CurrrentWave(), EnemySpawner::WaveAmount())},
                {"coins", MoneyData::Coins()},
                {"figures", MyPath::FiguresCountOnGrid()},
                {"top_figure", HighestFigureLevel()}};
    }
}

}  // namespace

// Says whether every level was won; a lazy player is allowed to lose, so its run always counts as
// a success.
bool RunAutoplay(const SessionOptions& options, const AutoplayOptions& autoplay) {
    const auto began = std::chrono::steady_clock::now();
    // Declared before the session, because the wave listeners keep a reference to it and it must
    // outlive them.
    nlohmann::json mazes = nlohmann::json::array();
    Session session(options);
    Player player(session, autoplay.lazy ? PlayerStyle::Lazy : PlayerStyle::Good);
    double playedSeconds = 0;
    bool wonAll = true;
    // Counted wide, so that the last level there can be is played too.
    for (std::int64_t level = autoplay.firstLevel; level <= autoplay.lastLevel; ++level) {
        // True on the first level and after a lost one. After a win the NextLevel button has
        // already led on.
        if (!session.IsRunning()) {
            session.Set("Level", static_cast<int>(level));
            session.Start();
        }
        const double levelBegan = Time::UnscaledNow();
        const nlohmann::ordered_json report =
            PlayAttempts(session, player, autoplay.attempts, autoplay.references.empty() ? nullptr : &mazes);
        playedSeconds += Time::UnscaledNow() - levelBegan;
        std::cout << report << std::endl;
        wonAll = wonAll && report["won"];
        LeaveBy(session, report["won"] ? "NextLevel" : "TryAgain");
        // A level that was never won is skipped, so that the rest are still measured.
        if (!report["won"]) session.Quit();
    }
    if (!autoplay.references.empty()) WriteReferences(mazes, autoplay.references);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;
    // Goes to standard error, so that standard output holds nothing but the reports.
    std::cerr << fmt::format("Played at {:.0f} times real time\n", playedSeconds / elapsed.count());
    return wonAll || autoplay.lazy;
}

}  // namespace playtest
