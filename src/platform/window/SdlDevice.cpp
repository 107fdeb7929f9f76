#include "platform/window/SdlDevice.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

SdlDevice::SdlDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    _vibrator = SDL_HapticOpen(0);
    if (_vibrator) SDL_HapticRumbleInit(_vibrator);
}

SdlDevice::~SdlDevice() {
    if (_vibrator) SDL_HapticClose(_vibrator);
}

std::string SdlDevice::ClipboardText() {
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlDevice::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlDevice::Vibrate(float strength, float seconds) {
    if (_vibrator) SDL_HapticRumblePlay(_vibrator, strength, static_cast<Uint32>(seconds * 1000));
}

std::filesystem::path UserDataFolder(const std::string& application) {
    const SdlText folder(SDL_GetPrefPath(nullptr, application.c_str()), SDL_free);
    if (!folder)
        throw std::runtime_error(fmt::format("no folder for saved games ({}); try --save-dir", SDL_GetError()));
    return folder.get();
}

}  // namespace platform
