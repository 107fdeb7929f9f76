/*
 * Forwards clipboard and haptic calls to the device in the current world's options. The device is
 * looked up at every call and may be null: the clipboard then reads as empty, and the other calls
 * do nothing.
 */
#include "engine/input/Device.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/World.h"

namespace engine::device {
namespace {

bool hapticsEnabled = true;
// RunAll switches haptics back on.
const StaticReset reset(hapticsEnabled);

IDevice* TheDevice() {
    return World::Current().Options().platform.device;
}

}  // namespace

std::string ClipboardText() {
    return TheDevice() ? TheDevice()->ClipboardText() : "";
}

void SetClipboardText(const std::string& text) {
    if (TheDevice()) TheDevice()->SetClipboardText(text);
}

void PlayHaptic(HapticPreset preset) {
    if (!hapticsEnabled || !TheDevice()) return;
    // Strength and seconds grow together, from 0.25 for 0.04 s to 1.0 for 0.16 s.
    switch (preset) {
        case HapticPreset::LightImpact: return TheDevice()->Vibrate(0.25f, 0.04f);
        case HapticPreset::MediumImpact: return TheDevice()->Vibrate(0.55f, 0.08f);
        case HapticPreset::HeavyImpact: return TheDevice()->Vibrate(1.0f, 0.16f);
    }
}

void SetHapticsEnabled(bool enabled) {
    hapticsEnabled = enabled;
}

bool HapticsEnabled() {
    return hapticsEnabled;
}

}  // namespace engine::device
