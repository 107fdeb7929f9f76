#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// A channel of sound: one main clip that can loop and be stopped, and any number of one-shots over it.
/// Changes to the fields reach what is playing at the end of the step; a one-shot keeps the pitch it began with.
/// It is silent while the game is in the background.
class AudioSource : public Component {
public:
    std::string clip;  ///< An asset path, such as "sounds/click.wav".
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    Ref<AudioMixer> mixer;  ///< Optional.

    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const std::string& oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    struct OneShot {
        IAudioDevice::Voice voice;
        float volumeScale;
        float pitch;
    };

    void LateUpdate() override { ApplyMix(); }
    void OnApplicationPause(bool paused) override;
    void OnDisable() override { Stop(); }
    IAudioDevice::Mix CurrentMix() const;
    void ApplyMix();

    IAudioDevice::Voice _voice = 0;
    std::vector<OneShot> _oneShots;
    IAudioDevice::Mix _appliedMix;
    bool _inBackground = false;
};

}  // namespace engine
