/*
 * Records a crowded battle through OpenAL's wave-file driver, then reads the raw samples back to
 * judge loudness. The configuration file and environment variables must be in place before the
 * device opens, and the device must be gone before the recording is read.
 */
#include <fstream>
#include <thread>

#include "game/enemies/Enemy.h"
#include "game/levels/EnemySpawner.h"
#include "platform/audio/OpenAlAudio.h"
#include "playtest/Session.h"
#include "playtest/Stage.h"
#include "playtest/TemporaryFolder.h"
#include "services/time/TimeManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr std::string_view Siege = R"({
  "GridSize": [12, 14], "AimIndex": [11, 1],
  "Figures": [{"figuresType": ["Figure1", "Figure2", "Figure3"]}], "FiguresPool": ["Figure1"],
  "WaveInfos": [{"entrances": [{"StartIndex": [1, 15], "SpawnInfos": [
    {"SpawnRate": 0.1, "EnemyInfos": [{"Type": "Soldier2", "Amount": 200}]}]}]}]
})";

void FightInRealTime(IAudioDevice& audio, int steps) {
    playtest::Session session({.audio = &audio});
    playtest::StartStaged(session, Siege);
    for (int i = 0; i < 30; ++i) {
        // Six walls of five figures, from y = 13 down to y = 3. Odd walls shift by two, so wall 0
        // stands at x = 1, 3, 5, 7, 9 and wall 1 at 3, 5, 7, 9, 11.
        const int wall = i / 5;
        playtest::StandFigure(1, {1 + wall % 2 * 2 + i % 5 * 2, 13 - 2 * wall}, 1 + i % 5,
                              wall % 2 ? AttackModuleType::Tesla : AttackModuleType::Mortar);
    }
    EnemySpawner::Instance->StartWave();
    TimeManager::SpeedUp();
    constexpr int StepsToFillTheMaze = 600;
    for (int step = -StepsToFillTheMaze; step < steps; ++step) {
        // Health is topped up before each step so that the crowd keeps growing under fire instead
        // of thinning out.
        for (const Ref<Enemy>& enemy : EnemySpawner::enemies) enemy->SetHealth(1e6f);
        session.Step();
        // The 600 steps below zero run unslowed. Later ones wait about one frame each, so that the
        // sound has real time to play in.
        if (step >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

using BattleSoundTest = testing_support::CheckedTest;

// OpenAL reads its settings once, so this must be the process's only use of it.
TEST_F(BattleSoundTest, AHugeBattleIsHeardWithoutClippingOrAMissingClip) {
    const playtest::TemporaryFolder folder;
    const auto recording = folder.Path() / "battle.wav";
    std::ofstream(folder.Path() / "openal.conf")
        << "sample-type = int16\n[wave]\nfile = " << recording.string() << '\n';
    setenv("ALSOFT_CONF", (folder.Path() / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    {
        const auto audio = platform::OpenAudioDevice();
        ASSERT_TRUE(audio);
        FightInRealTime(*audio, 180);
    }
    if (const char* keep = std::getenv("BRICKHOLD_RECORDING")) std::filesystem::copy_file(recording, keep);

    constexpr int HeaderBytes = 128;
    std::ifstream file(recording, std::ios::binary);
    file.seekg(HeaderBytes);
    int peak = 0;
    // Samples widen to int before abs, so -32768 counts as 32768. A missing or empty recording
    // leaves the peak at 0, which fails the lower bound.
    for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), 2);) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 30000);
    EXPECT_EQ(TimesLogged("Cannot play"), 0);
}

}  // namespace
}  // namespace game
