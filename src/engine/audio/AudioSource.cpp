/*
 * Drives one main voice and a list of one-shot voices on the platform's audio device, and does
 * nothing audible when there is none. Field changes are gathered into a mix, which is sent to the
 * device only when it differs from the last one applied.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

IAudioDevice* Device() {
    return World::Current().Options().platform.audio;
}

}  // namespace

void AudioSource::Play() {
    if (!Device()) return;
    Device()->Stop(_voice);
    _voice = Device()->Play(clip, CurrentMix(), loop);
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    if (!Device() || mute) return;
    const IAudioDevice::Voice voice = Device()->Play(oneShot, {CurrentMix().gain * volumeScale, pitch}, false);
    // A refused one-shot has no voice to track.
    if (!voice) return;
    // Finished voices are dropped here, so the list does not grow with every sound played.
    std::erase_if(_oneShots, [](const OneShot& old) { return !Device()->IsPlaying(old.voice); });
    _oneShots.push_back({voice, volumeScale, pitch});
}

void AudioSource::Stop() {
    if (!Device()) return;
    Device()->Stop(std::exchange(_voice, 0));
    for (const OneShot& oneShot : std::exchange(_oneShots, {})) Device()->Stop(oneShot.voice);
}

bool AudioSource::IsPlaying() const {
    return Device() && Device()->IsPlaying(_voice);
}

void AudioSource::OnApplicationPause(bool paused) {
    _inBackground = paused;
    ApplyMix();  // No step runs in the background.
}

IAudioDevice::Mix AudioSource::CurrentMix() const {
    // Muting only sets the gain to 0, so the voices keep running and come back in place.
    return {mute || _inBackground ? 0 : volume * (mixer ? mixer->Gain() : 1), pitch};
}

void AudioSource::ApplyMix() {
    const IAudioDevice::Mix mix = CurrentMix();
    if (std::exchange(_appliedMix, mix) == mix || !Device()) return;
    Device()->SetMix(_voice, mix);
    // Each one-shot keeps its own volume scale and starting pitch.
    for (const OneShot& shot : _oneShots) Device()->SetMix(shot.voice, {mix.gain * shot.volumeScale, shot.pitch});
}

}  // namespace engine
