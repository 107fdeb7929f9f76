/*
 * Checks the music and effects against a device that records each call instead of playing
 * anything. The sound code calls the device through IAudioDevice, and the tests read back clips,
 * mixes and which tracks still run. Time has to pass between a request and a check of the music's
 * gain, because the music fades.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "services/sound/SoundManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

struct RecordingDevice : IAudioDevice {
    struct Sound {
        std::string clip;
        Mix mix;
        bool loop;
        bool stopped = false;
    };

    Voice Play(const std::string& clip, Mix mix, bool loop) override {
        sounds.push_back({clip, mix, loop});
        // A voice is the index of its sound plus one, so the first sound gets 1 and 0 stays free
        // to mean no voice. Sounds are never erased, which keeps earlier voices valid.
        return sounds.size();
    }
    void SetMix(Voice voice, Mix mix) override {
        if (voice) sounds.at(voice - 1).mix = mix;
    }
    void Stop(Voice voice) override {
        if (voice) sounds.at(voice - 1).stopped = true;
    }
    bool IsPlaying(Voice voice) override { return voice && !sounds.at(voice - 1).stopped; }

    // Music is told from effects by its loop flag. The result is a copy, so it doesn't follow
    // later changes of the mix.
    std::vector<Sound> Tracks() const {
        std::vector<Sound> tracks = sounds;
        std::erase_if(tracks, [](const Sound& sound) { return !sound.loop || sound.stopped; });
        return tracks;
    }

    std::vector<Sound> sounds;
};

/// A base, so that the device outlives the session.
struct WithDevice {
    RecordingDevice device;
};

class SoundTest : protected WithDevice, public testing_support::GameTest {
protected:
    SoundTest() : GameTest({.audio = &device}) {}
};

TEST_F(SoundTest, OneTrackPlaysAcrossRestartsAndTheLastRequestWins) {
    StartLevel(5);
    const Ref<SoundManager> manager = SoundManager::Instance;
    GameManager::Instance->Restart();
    session.Wait(0.5f);
    EXPECT_EQ(SoundManager::Instance, manager);
    ASSERT_EQ(device.Tracks().size(), 1u);
    // Half a second after the restart the track is still fading in.
    EXPECT_LT(device.Tracks()[0].mix.gain, 0.5f);

    // The second request comes before any time has passed, so Bg2 must not be left running beside
    // Bg3.
    Sounds::Play(SoundTypes::Bg2, VolumeLevels::Background);
    Sounds::Play(SoundTypes::Bg3, VolumeLevels::Background);
    session.Wait(1.1f);
    ASSERT_EQ(device.Tracks().size(), 1u);
    EXPECT_EQ(device.Tracks()[0].clip, "sounds/bg3.wav");
    EXPECT_EQ(device.Tracks()[0].mix.gain, 1);
}

TEST_F(SoundTest, MusicAndEffectsAreSwitchedSeparately) {
    session.Set("Music", 2);
    StartLevel(5);
    // Switched off, the music still has its track, at gain 0, while effects go on being played.
    EXPECT_EQ(device.Tracks().at(0).mix.gain, 0);
    Sounds::Play(SoundTypes::CannonShoot, VolumeLevels::RandomPitch);
    EXPECT_EQ(device.sounds.back().clip, "sounds/cannon_shoot.wav");
    EXPECT_THAT(device.sounds.back().mix.pitch, testing::AllOf(testing::Gt(1), testing::Le(1.5f)));

    session.Set("Music", 1);
    session.Set("Sound", 0);
    GameManager::Instance->Restart();
    session.Wait(1.5f);
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    // The last sound recorded is still a looping one, so the click never reached the device.
    EXPECT_TRUE(device.sounds.back().loop);
    EXPECT_EQ(device.Tracks().at(0).mix.gain, 1);
}

TEST_F(SoundTest, TheMusicIsSilentInTheBackground) {
    StartLevel(5);
    World::Current().SetPaused(true);
    EXPECT_EQ(device.Tracks().at(0).mix.gain, 0);
    World::Current().SetPaused(false);
    EXPECT_GT(device.Tracks().at(0).mix.gain, 0);
}

TEST_F(SoundTest, EverySoundHasAClipAndAnUnknownOneWarnsOnce) {
    StartLevel(5);
    // TeslaHit is taken as the last sound type, so a type added after it has to take its place
    // here.
    const int beyondLast = static_cast<int>(SoundTypes::TeslaHit) + 1;
    for (int type = 0; type <= beyondLast; ++type) Sounds::Play(static_cast<SoundTypes>(type), VolumeLevels::Loud);
    // This is the second request for the unknown type, after the one that ended the loop, and the
    // warning must not be repeated.
    Sounds::Play(static_cast<SoundTypes>(beyondLast), VolumeLevels::Loud);
    EXPECT_EQ(TimesLogged("No clip"), 1);
}

}  // namespace

}  // namespace game
