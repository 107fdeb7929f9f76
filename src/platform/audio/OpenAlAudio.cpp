/*
 * Plays clips through OpenAL on a fixed set of 32 sources, the channels. `Play` loads a clip into
 * a buffer on first use, claims a channel that is not playing and returns a new voice number, by
 * which the other methods find that channel again. A voice is lost once its channel is claimed for
 * another sound, and calls with it then have no effect. `Suspend` pauses the whole device until
 * the next `Play`.
 */
#include "platform/audio/OpenAlAudio.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

using namespace engine;

/// A battle asks for hundreds of hits a second. More copies of one clip than this only turn it into a roar.
constexpr int MaxCopiesOfClip = 4;
constexpr float MinSecondsBetweenCopies = 0.05f;

/// 0 when the file is missing or is not 16-bit sound.
ALuint LoadClip(const std::string& clip) {
    std::string file;
    try {
        file = assets::Read(clip);
    } catch (const AssetError& error) {
        log::Warning("Cannot play {}: {}", clip, error.what());
        return 0;
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    ALuint buffer = 0;
    // The 1 makes SDL close the stream whether or not loading succeeds. `format` is read only
    // after a success, as it may not be set otherwise.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &samples, &bytes) &&
        format.format == AUDIO_S16SYS) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(bytes), format.freq);
    } else {
        log::Warning("Cannot play {}", clip);
    }
    // After a failed load `samples` is null, which SDL accepts here. OpenAL keeps its own copy of
    // the data, so the samples can go.
    SDL_FreeWAV(samples);
    return buffer;
}

/// A device's `alcDevicePauseSOFT` or `alcDeviceResumeSOFT`, or null where the library lacks them.
LPALCDEVICEPAUSESOFT PauseFunction(ALCdevice* device, const char* name) {
    if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return nullptr;
    return reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, name));
}

class OpenAlAudio : public IAudioDevice {
public:
    OpenAlAudio(ALCdevice* device, ALCcontext* context)
        : _device(device),
          _context(context),
          _pause(PauseFunction(device, "alcDevicePauseSOFT")),
          _resume(PauseFunction(device, "alcDeviceResumeSOFT")) {
        alcMakeContextCurrent(context);
        for (Channel& channel : _channels) alGenSources(1, &channel.source);
    }

    ~OpenAlAudio() override {
        Suspend();
        // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
        // holds. The context must not be current when it is destroyed, and the device closes last.
        for (Channel& channel : _channels) alDeleteSources(1, &channel.source);
        for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    Voice Play(const std::string& clip, Mix mix, bool loop) override {
        if (std::exchange(_suspended, false) && _resume) _resume(_device);
        // A clip that failed to load is kept as 0, so it is read and warned about once and stays
        // silent afterwards.
        if (!_buffers.contains(clip)) _buffers[clip] = LoadClip(clip);
        const ALuint buffer = _buffers[clip];
        const auto channel = std::ranges::find_if_not(_channels, &Channel::IsPlaying);
        // A looping sound skips the crowding test but still needs a free channel. The 0 returned
        // on refusal matches no voice, so it can be passed to the other methods.
        if (!buffer || channel == _channels.end() || (!loop && IsCrowded(buffer))) return 0;

        channel->voice = ++_lastVoice;
        channel->buffer = buffer;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel->source, AL_LOOPING, loop);
        SetMix(channel->voice, mix);
        alSourcePlay(channel->source);
        return channel->voice;
    }

    void SetMix(Voice voice, Mix mix) override {
        if (const Channel* channel = Find(voice)) {
            alSourcef(channel->source, AL_GAIN, std::max(mix.gain, 0.0f));
            // OpenAL accepts no negative gain and no pitch of 0 or less.
            alSourcef(channel->source, AL_PITCH, std::max(mix.pitch, 0.01f));
        }
    }

    void Stop(Voice voice) override {
        if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
    }

    bool IsPlaying(Voice voice) override { return Find(voice) && Find(voice)->IsPlaying(); }

    // The mixing thread ends. On a device that never makes it wait for room, such as a null sink, it holds the
    // device's lock almost without a break, and each call that stops or deletes a source would queue for that lock:
    // over a second, for a scene's worth of them.
    void Suspend() override {
        if (!std::exchange(_suspended, true) && _pause) _pause(_device);
    }

private:
    struct Channel {
        ALuint source = 0;
        ALuint buffer = 0;
        Voice voice = 0;

        bool IsPlaying() const {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
    };

    const Channel* Find(Voice voice) const {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        // Channels that were never used also carry voice 0, so without this test a refused sound
        // would be found as one of them.
        return voice == 0 || found == _channels.end() ? nullptr : &*found;
    }

    bool IsCrowded(ALuint buffer) const {
        int copies = 0;
        for (const Channel& channel : _channels) {
            if (channel.buffer != buffer || !channel.IsPlaying()) continue;
            float played = 0;
            alGetSourcef(channel.source, AL_SEC_OFFSET, &played);
            // With three copies playing, the count ends at 3 and a fourth may start; with four it
            // reaches the limit and the next is refused. A copy less than 0.05 seconds into the
            // clip refuses it whatever the count.
            if (played < MinSecondsBetweenCopies || ++copies == MaxCopiesOfClip) return true;
        }
        return false;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    LPALCDEVICEPAUSESOFT _pause;
    LPALCDEVICEPAUSESOFT _resume;
    bool _suspended = false;
    std::array<Channel, 32> _channels;
    std::map<std::string, ALuint> _buffers;
    Voice _lastVoice = 0;
};

}  // namespace

std::unique_ptr<IAudioDevice> OpenAudioDevice() {
    // Pairs of attribute and value, ended by 0. The limiter holds back the sum of many loud
    // sources, which could otherwise clip.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context) return std::make_unique<OpenAlAudio>(device, context);
    if (device) alcCloseDevice(device);
    log::Warning("There is no sound device: the game will be silent");
    return nullptr;
}

}  // namespace platform
