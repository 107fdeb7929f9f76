#pragma once

#include "services/Prelude.h"

namespace services {

enum class HapticStrength { Heavy, Medium, Light };

/// Vibration. Creating it applies the player's stored switch.
class HapticManager : public Component {
public:
    static inline Ref<HapticManager> Instance;

    static void PlayHaptic(HapticStrength strength);
    static void SetHaptics(bool isOn);

private:
    void OnCreate() override;
};

}  // namespace services
