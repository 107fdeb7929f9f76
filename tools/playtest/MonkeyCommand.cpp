#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/flow/MoneyData.h"
#include "playtest/CoinAudit.h"
#include "playtest/Commands.h"
#include "playtest/Disorder.h"
#include "playtest/Finisher.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"

namespace playtest {
namespace {

using namespace game;

struct Tally {
    std::int64_t steps = 0;
    int games = 0;
    int stuck = 0;
    int disordered = 0;
};

/// Each of the switches that change what the table and the boosters sell is on in one game of three.
void DrawRemoteSwitches(const Session& session, Random& dice) {
    const auto draw = [&dice] { return dice.Range(0, 3) == 0; };
    const auto file = session.Options().saveFolder / "remote_config.json";
    if (std::filesystem::exists(file)) return;  // It came with a save folder of the user's.
    std::ofstream(file) << nlohmann::ordered_json{{"new_blocks_rv", draw()}, {"booster_with_money", draw()}};
}

/// Starts as a player who has come this far would: the earlier booster lessons done, and some coins or none.
void StartOnLevel(Session& session, int level, Random& dice) {
    constexpr std::array BoosterLessonLevels{8, 13, 18};
    session.Set("Level", level);
    session.Set("BoosterTutorials",
                static_cast<int>(std::ranges::count_if(BoosterLessonLevels, [&](int at) { return at < level; })));
    DrawRemoteSwitches(session, dice);
    session.Start();
    if (level > 1) MoneyData::Set(std::array{0, 150, 3000}.at(dice.Range(0, 3)));
}

void Report(Session& session, const MonkeyOptions& options, const std::vector<std::string>& faults) {
    const std::uint64_t seed = session.Options().seed;
    std::cout << nlohmann::ordered_json{{"seed", seed}, {"faults", faults}, {"state", DescribeGame()}} << std::endl;
    if (options.pictures.empty()) return;
    std::filesystem::create_directories(options.pictures);
    session.Screenshot(options.pictures / fmt::format("level-{}-seed-{}.png", options.level, seed));
}

std::vector<std::string> FindLastingDisorder(Finisher& finisher) {
    std::vector<std::string> faults;
    // Twice, since a wave that has only just ended is still dealing.
    for (int look = 0; look < 2; ++look) {
        finisher.Settle();
        if (Phase() != "preparation") return {};
        faults = FindDisorder();
        if (faults.empty()) break;
    }
    return faults;
}

/// A few bouts of carelessness with a look at the board after each, and then on to the level's end.
void PlayGame(const SessionOptions& sessionOptions, const MonkeyOptions& options, Tally& tally) {
    std::vector<std::string> faults;
    Session session(sessionOptions);
    const std::uint64_t seed = session.Options().seed;
    const int exceptionsBefore = ExceptionCount();
    Random dice(~seed);
    Monkey monkey(session, seed);
    Finisher finisher(session, seed);
    StartOnLevel(session, options.level, dice);

    bool stuck = false;
    for (int bouts = dice.Range(1, 8); bouts > 0 && faults.empty() && !stuck; --bouts) {
        for (int gestures = dice.Range(5, 120); gestures > 0; --gestures) {
            CoinAudit::Watch(faults);
            monkey.Act();
        }
        std::ranges::move(FindLastingDisorder(finisher), std::back_inserter(faults));
        // Left to itself, the monkey would seldom see the panels of a win or a defeat.
        if (faults.empty() && dice.Range(0, 4) == 0) stuck = !finisher.PlayOut();
    }
    if (faults.empty() && !stuck) stuck = !finisher.Finish();
    if (!faults.empty()) ++tally.disordered;
    if (stuck) {
        ++tally.stuck;
        faults.push_back("the level can be neither won nor lost");
    }
    if (ExceptionCount() > exceptionsBefore) faults.push_back("an exception was logged");
    if (!faults.empty()) Report(session, options, faults);
    tally.steps += session.StepsTaken();
    ++tally.games;
}

}  // namespace

bool RunMonkey(const SessionOptions& sessionOptions, const MonkeyOptions& options) {
    Tally tally;
    for (SessionOptions next = sessionOptions; tally.steps * Time::Step < options.minutes * 60; ++next.seed) {
        PlayGame(next, options, tally);
    }
    std::cout << nlohmann::ordered_json{{"level", options.level},         {"games", tally.games},
                                        {"steps", tally.steps},           {"exceptions", ExceptionCount()},
                                        {"disordered", tally.disordered}, {"stuck", tally.stuck}}
              << '\n';
    return tally.stuck == 0 && tally.disordered == 0;
}

}  // namespace playtest
