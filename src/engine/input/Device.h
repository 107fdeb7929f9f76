#pragma once

#include <string>

namespace engine {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

/// The small services of the machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// `strength` is 0 to 1.
    virtual void Vibrate(float strength, float seconds) = 0;
};

namespace device {

std::string ClipboardText();
void SetClipboardText(const std::string& text);
void PlayHaptic(HapticPreset preset);
void SetHapticsEnabled(bool enabled);
bool HapticsEnabled();

}  // namespace device
}  // namespace engine
