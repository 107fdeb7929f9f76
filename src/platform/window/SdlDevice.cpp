/*
 * Reaches the clipboard and the first haptic device through SDL, and finds the folder for saved
 * games. The haptic handle is opened once in the constructor and closed in the destructor; while
 * it is null, requests to vibrate do nothing. The save folder comes from the environment, and a
 * failure to find or make it is thrown with a hint for the player.
 */
#include "platform/window/SdlDevice.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

/// The user's data folder by the XDG base-directory rules: $XDG_DATA_HOME, unless it is unset, empty or relative, and
/// otherwise ~/.local/share. A relative one would put the saves wherever the game happens to be started from.
std::filesystem::path DataHome() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return dataHome;
    // Only a relative path earns the warning; an unset or empty variable falls back on HOME
    // silently.
    if (dataHome && *dataHome) engine::log::Warning("XDG_DATA_HOME is not an absolute path, and is ignored");
    const char* const home = std::getenv("HOME");
    if (!home || !std::filesystem::path(home).is_absolute()) {
        throw std::runtime_error(
            "no folder for saved games: neither XDG_DATA_HOME nor HOME is an absolute path; try --save-dir");
    }
    return std::filesystem::path(home) / ".local/share";
}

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
    // SDL gives the caller a buffer to free with SDL_free, which happens here after the text is
    // copied into the result.
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlDevice::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlDevice::Vibrate(float strength, float seconds) {
    // SDL takes whole milliseconds, so 0.25 seconds becomes 250.
    if (_vibrator) SDL_HapticRumblePlay(_vibrator, strength, static_cast<Uint32>(seconds * 1000));
}

std::filesystem::path UserDataFolder(const std::string& application) {
    const std::filesystem::path folder = DataHome() / application;
    if (const std::error_code error = engine::files::MakeFolders(folder)) {
        throw std::runtime_error(
            fmt::format("cannot make the save folder {} ({}); try --save-dir", folder.string(), error.message()));
    }
    return folder;
}

}  // namespace platform
