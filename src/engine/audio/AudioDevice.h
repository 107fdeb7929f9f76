#pragma once

#include <string>

namespace engine {

/// Plays clips. A clip is named by its asset path, such as "sounds/click.wav".
class IAudioDevice {
public:
    /// 0 is no voice. Calls with a voice that has ended do nothing.
    using Voice = unsigned;

    struct Mix {
        float gain = 1;
        float pitch = 1;
        bool operator==(const Mix&) const = default;
    };

    virtual ~IAudioDevice() = default;
    /// May refuse, when the clip is missing or too much is playing.
    virtual Voice Play(const std::string& clip, Mix mix, bool loop) = 0;
    virtual void SetMix(Voice voice, Mix mix) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) = 0;
    /// The world is about to end: the device may stop mixing until the next `Play`, so that stopping every voice
    /// while the scene is torn down costs nothing.
    virtual void Suspend() {}
};

}  // namespace engine
