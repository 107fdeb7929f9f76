/*
 * Translates the three strengths into the device's impact presets and passes the switch on to the
 * device. The switch is not kept here, so both static calls work without an instance.
 */
#include "services/haptics/HapticManager.h"

#include "engine/input/Device.h"
#include "services/sound/SoundData.h"

namespace services {

void HapticManager::OnCreate() {
    Instance = this;
    SetHaptics(SoundData::Haptic());
}

void HapticManager::PlayHaptic(HapticStrength strength) {
    switch (strength) {
        case HapticStrength::Heavy: return device::PlayHaptic(HapticPreset::HeavyImpact);
        case HapticStrength::Medium: return device::PlayHaptic(HapticPreset::MediumImpact);
        case HapticStrength::Light: return device::PlayHaptic(HapticPreset::LightImpact);
    }
}

void HapticManager::SetHaptics(bool isOn) {
    device::SetHapticsEnabled(isOn);
}

}  // namespace services
