#pragma once

#include <filesystem>

#include "engine/input/Device.h"

struct _SDL_Haptic;

namespace platform {

/// The machine's clipboard and its vibrator, if it has one. It must not outlive the window.
class SdlDevice : public engine::IDevice {
public:
    SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
    ~SdlDevice() override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void Vibrate(float strength, float seconds) override;

private:
    _SDL_Haptic* _vibrator = nullptr;
};

/// The application's own folder in the user's data folder ($XDG_DATA_HOME or ~/.local/share), made if need be. Throws
/// when there can be none.
std::filesystem::path UserDataFolder(const std::string& application);

}  // namespace platform
