/*
 * Puts the whole game under long or harsh use: killed at random moments, played twice from one
 * seed, and reloaded hundreds of times. The kill test forks a child that plays from the stored
 * data, kills it, then starts the game again in the parent from whatever the child had stored. The
 * other two tests stay in one process and compare recorded states or heap use.
 */
#include <csignal>
#include <thread>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/DrawList.h"
#include "game/enemies/Enemy.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "support/GameTest.h"

namespace game {
namespace {

class EnduranceTest : public testing_support::GameTest {
protected:
    /// Plays on, in a process of its own, until it is killed: now well, so that levels are won, now carelessly.
    [[noreturn]] void PlayForEver(int seed) {
        // Even seeds hand the game to the monkey for good. Odd seeds reach the player's loop
        // below, which goes on to the next level or tries again.
        playtest::Monkey monkey(session, seed);
        playtest::Player player(session, playtest::PlayerStyle::Good);
        try {
            Play("start");
            if (playtest::ControlPoint("Resume")) Play("tap Resume");
            while (seed % 2 == 0) monkey.Act();  // NOLINT(bugprone-infinite-loop): until the test kills it
            for (;;) {
                player.PlayLevel(1);
                Play(playtest::Phase() == "won" ? "tap NextLevel" : "tap TryAgain");
            }
        } catch (...) {
            // An exception must not travel back into the copied test runner, so the child leaves
            // at once without running exit handlers. The parent then sees a normal exit instead of
            // a SIGKILL and fails the attempt.
            _exit(1);
        }
    }
};

// BRICKHOLD_KILLS=500 makes it the long version.
TEST_F(EnduranceTest, AfterAKillAtAnyMomentTheNextStartCarriesOn) {
    const char* asked = std::getenv("BRICKHOLD_KILLS");
    const int kills = asked ? std::atoi(asked) : 12;
    Random dice(1);
    int level = 6, resumed = 0;
    StartLevel(level);
    for (int attempt = 0; attempt < kills; ++attempt) {
        // The parent gives up its own game before the fork, so that the child starts afresh from
        // the stored data and the parent can do the same afterwards.
        session.Quit();
        const pid_t child = fork();
        if (child == 0) PlayForEver(attempt);
        std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(0, 500)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before the parent starts on the same data. If
        // the child had already ended by itself, the status still holds that earlier cause,
        // because an unreaped process keeps its first result.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game had stopped by itself";

        Play("start\nwait 0.5");
        if (playtest::ControlPoint("Resume")) {
            Play("tap Resume\nuntil phase == preparation within 5\nexpect hearts > 0\nexpect figures.count > 0");
            ++resumed;
        }
        Play("until phase == preparation within 5");
        // Progress may stay or grow from one attempt to the next, but a kill must not lose a level
        // that an earlier start had reached.
        ASSERT_GE(LevelData::Level(), level);
        level = LevelData::Level();
        ASSERT_GE(MoneyData::Amount(), 0);
        // Checking the smallest of the four counts checks that none is negative.
        ASSERT_GE(std::min({Data::NewBlockBooster(), Data::NewCannon(), Data::CannonBoost(), Data::FreezeBooster()}),
                  0);
    }
    EXPECT_EQ(TimesLogged("damaged") + TimesLogged("read the stored record"), 0);
    RecordProperty("resumed", resumed);
    RecordProperty("level", level);
}

TEST_F(EnduranceTest, TheSameSeedAndFingerGiveTheSameGameDrawnOrNot) {
    const auto play = [](bool drawn) {
        playtest::Session run({.seed = 3});
        run.Set("Level", 11);
        run.Start();
        std::vector<std::string> states;
        playtest::Player(run, playtest::PlayerStyle::Good).PlayLevel(1, [&] {
            if (drawn) CollectDrawList();
            std::string& state = states.emplace_back(playtest::DescribeGame().dump());
            for (const Ref<Enemy>& enemy : EnemySpawner::enemies) {
                // Positions and health are added in fmt's shortest exact form, so even a
                // difference in a float's last bit makes the strings unequal.
                if (enemy) state += fmt::format(" {} {} {}", enemy->Position().x, enemy->Position().z, enemy->Health);
            }
            return playtest::IsInLevel() && EnemySpawner::CurrrentWave() == 3;
        });
        return states;
    };
    const std::vector<std::string> undrawn = play(false);
    // Guards against two very short runs that would agree without proving anything.
    ASSERT_GT(undrawn.size(), 50u);
    // A plain comparison keeps a failure from printing both complete histories.
    EXPECT_TRUE(play(true) == undrawn);
}

// The sanitizers' allocator hides these figures, and has its own check for leaks.
#ifndef __SANITIZE_ADDRESS__
TEST_F(EnduranceTest, MemoryStaysFlatOver200Reloads) {
    StartLevel(7);
    const auto bytesAfter = [&](int reloads) {
        for (int i = 0; i < reloads; ++i) {
            GameManager::Instance->Restart();
            session.Wait(0.5f);
        }
        // As a double, the later difference can go below zero; unsigned byte counts would wrap
        // round to a huge number.
        return static_cast<double>(mallinfo2().uordblks);
    };
    log::SetObserver({});  // It would keep every line.
    // Ten reloads come first so that memory allocated once and kept is not counted as growth. The
    // 200 that follow may then add less than 262144 bytes, about 1.3 KB each.
    const double settled = bytesAfter(10);
    EXPECT_LT(bytesAfter(200) - settled, 256 * 1024);
}
#endif

}  // namespace
}  // namespace game
