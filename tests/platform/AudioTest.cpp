#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Settings.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/storage/SqliteStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;

using AudioTest = testing_support::CheckedTest;

// A device that never makes the mixing thread wait for room, such as a null sink, lets that thread hold the device's
// lock nearly all the time, and a scene's worth of stopped sources then kept a closed window on screen for seconds.
// So the mixing ends when the game quits, and the next sound starts it again. Both clips last less than 0.15 s.
//
// OpenAL reads its settings once, so this must be the process's only use of it.
TEST_F(AudioTest, QuittingStopsTheMixingAtOnceKeepsTheLastChangeAndTheNextSoundIsHeard) {
    const playtest::TemporaryFolder folder;
    std::ofstream(folder.Path() / "openal.conf") << "[wave]\nfile = " << (folder.Path() / "out.wav").string() << '\n';
    setenv("ALSOFT_CONF", (folder.Path() / "openal.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const auto audio = OpenAudioDevice();
    ASSERT_TRUE(audio);

    auto storage = std::make_unique<SqliteStorage>(folder.Path());
    auto world = std::make_unique<World>(WorldOptions{.platform = {.storage = storage.get(), .audio = audio.get()}});
    const Template<AudioSource> music("Music", [](Object& root) {
        auto& source = root.Add<AudioSource>();
        source.clip = "sounds/bg2.wav";
        source.loop = true;
    });
    for (int i = 0; i < 8; ++i) music.Instantiate()->Play();
    world->Step();
    settings::SetInt("Coins", 75);  // No step commits this one.
    const IAudioDevice::Voice click = audio->Play("sounds/click.wav", {}, false);
    ASSERT_NE(click, 0u);

    const auto quit = std::chrono::steady_clock::now();
    world->Quit();
    world.reset();
    storage.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quit, 300ms);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(audio->IsPlaying(click)) << "Still mixing";
    EXPECT_EQ(SqliteStorage(folder.Path()).Load().at("Coins"), StoredValue(75));

    const IAudioDevice::Voice next = audio->Play("sounds/rotate.wav", {}, false);
    ASSERT_NE(next, 0u);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(audio->IsPlaying(next)) << "Not mixing";
}

}  // namespace
}  // namespace platform
