#pragma once

#include <optional>

#include "services/Prelude.h"

namespace game {

/// The pulse of a price tag or a video badge when its figure is unlocked.
class SensorInfoScaler : public Component {
public:
    void ScaleUpAndDown(float scaleUpTime, float scaleDownTime);

private:
    void OnEnable() override;

    std::optional<Vec3> _defaultScale;
};

}  // namespace game
