#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace platform {

/// The machine's default sound device, which plays WAV assets. Null, after a warning, when there is none.
std::unique_ptr<engine::IAudioDevice> OpenAudioDevice();

}  // namespace platform
