#pragma once

#include "services/Prelude.h"

namespace game {

class EnvironmentImageChanger;
class TableSensor;

/// Sizes a background of a slot to suit a table of fewer than four open slots, or of four and more.
class CoinBgChanger : public Component {
public:
    Ref<TableSensor> Sensor;
    Ref<RectTransform> SizeParent;
    Ref<EnvironmentImageChanger> ImageChanger;
    Vec2 Size3{0};
    Vec2 Size4{0};
    float _duration = 0.15f;  ///< Shrinking takes a sixth of it, and growing two and a half times as long.

    void UpdateBg();
    void UpdateBg(bool is3);

private:
    void OnEnable() override;
    void Start() override;

    bool _immediate = true;
};

}  // namespace game
