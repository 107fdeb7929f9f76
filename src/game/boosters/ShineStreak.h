#pragma once

#include "services/Prelude.h"

namespace game {

/// Shows a `ShineSweep`: moves a streak of light across its parent as the material's "_Scroll" goes from 0 to 1.
class ShineStreak : public Component {
public:
    std::shared_ptr<Material> material;
    Ref<Image> streak;
    float travel = 0;  ///< Canvas units from the middle to either end of its way.

private:
    void LateUpdate() override;
};

}  // namespace game
