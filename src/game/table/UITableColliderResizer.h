#pragma once

#include "services/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class TableSensor;

/// Between waves, keeps a slot's collider and those of its locks as wide as the layout makes the slot.
class UITableColliderResizer : public Component {
public:
    /// A lock's collider is measured in units that are this many of the slot's.
    static constexpr float LockScale = 8.368567f / 1.491615f;

    Ref<RectTransform> Rect;
    Ref<BoxCollider> Collider;
    Ref<TableSensor> Sensor;

private:
    void Start() override;
    void Update() override;

    Vec2 _prevSize{0};
    bool _startedWave = false;
};

}  // namespace game
