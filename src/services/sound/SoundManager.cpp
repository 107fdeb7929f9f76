/*
 * Turns the two configured lists into maps at creation and answers requests from them: the sound
 * type gives the clip, the channel gives the source. Background tracks go through a fade, which
 * starts the new clip only when the old one has faded out; other channels play at once. The two
 * switches only set mute flags, so a track is still started while music is off.
 */
#include "services/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "services/sound/SoundData.h"

namespace services {
namespace {

constexpr float FadeSeconds = 1;
constexpr float HighestPitch = 1.5f;
constexpr std::array Tracks{SoundTypes::Bg, SoundTypes::Bg2, SoundTypes::Bg3, SoundTypes::Bg4};

}  // namespace

void Sounds::Play(SoundTypes soundType, VolumeLevels volume) {
    if (SoundManager::Instance) SoundManager::Instance->Play(soundType, volume);
}

void SoundManager::OnCreate() {
    // A later manager leaves here with empty maps and without touching Instance, so the first
    // keeps serving Sounds::Play.
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    GetObject().KeepAcrossScenes();
    // When a type is listed twice, emplace keeps the first entry.
    for (const SoundUnit& unit : units) clipsMap.emplace(unit.Type, unit.Clip);
    for (AudioSourceUnit& source : sources) {
        source.InitialVolumeLevel = source.AudioSource->volume;
        audioSourcesMap.emplace(source.VolumeLevel, source.AudioSource);
    }
}

void SoundManager::Initialize() {
    ToggleSound(SoundData::Sound());
    ToggleSoundBG(SoundData::Music());
    Play(Tracks.at(Random::Cosmetic().Range(0, static_cast<int>(Tracks.size()))), VolumeLevels::Background);
}

void SoundManager::Play(SoundTypes soundType, VolumeLevels volume) {
    const auto found = clipsMap.find(soundType);
    if (found == clipsMap.end()) return WarnOnce(fmt::format("No clip for sound {}", static_cast<int>(soundType)));
    const Ref<AudioSource> source = SourceOf(volume);
    if (!source) return;

    const std::string& clip = found->second;
    switch (volume) {
        case VolumeLevels::Background: FadeOut(volume, clip); break;
        case VolumeLevels::WinLose:
            source->clip = clip;
            source->Play();
            break;
        case VolumeLevels::RandomPitch:
        case VolumeLevels::Portal: source->pitch = Random::Cosmetic().Range(1.0f, HighestPitch); [[fallthrough]];
        default: source->PlayOneShot(clip);
    }
}

void SoundManager::ToggleSound(bool state) {
    for (const auto& [volume, source] : audioSourcesMap) {
        if (volume != VolumeLevels::Background) source->mute = !state;
    }
}

void SoundManager::ToggleSoundBG(bool state) {
    if (const auto source = SourceOf(VolumeLevels::Background)) source->mute = !state;
}

void SoundManager::StopWinLose() {
    if (const auto source = SourceOf(VolumeLevels::WinLose)) source->Stop();
}

Ref<AudioSource> SoundManager::SourceOf(VolumeLevels volume) {
    const auto found = audioSourcesMap.find(volume);
    if (found != audioSourcesMap.end()) return found->second;
    WarnOnce(fmt::format("No source for channel {}", static_cast<int>(volume)));
    return nullptr;
}

void SoundManager::FadeOut(VolumeLevels volume, const std::string& nextClip) {
    const Ref<AudioSource> source = SourceOf(volume);
    if (!source) return;
    // Ends a fade still running on this source, so that two of them do not drive the same volume.
    tween::Kill(source);
    // Starts from the present volume: a fade cut off at 0.4 goes on from 0.4 over a full second.
    // The clip path is captured by value, because the caller's string may be gone by then.
    tween::Field(source, source->volume, 0, FadeSeconds).OnComplete(source, [source, nextClip] {
        source->Stop();
        if (nextClip.empty()) return;
        source->clip = nextClip;
        // The fade ended at 0, so the next track would otherwise start silent.
        source->volume = 1;
        source->Play();
    });
}

void SoundManager::WarnOnce(const std::string& text) {
    // The whole text is the key, so sounds 3 and 7 each get one warning.
    if (_warnings.insert(text).second) log::Warning("{}", text);
}

}  // namespace services
