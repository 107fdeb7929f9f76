/*
 * Pulses its object to a scale of 1.2 and back.
 */
#include "game/table/SensorInfoScaler.h"

#include "engine/tween/Motion.h"

namespace game {

void SensorInfoScaler::OnEnable() {
    // Stored once only: a later enabling may find the scale still enlarged by an interrupted
    // pulse.
    if (!_defaultScale) _defaultScale = GetObject().LocalScale();
    tween::Kill(GetObject());
    GetObject().SetLocalScale(*_defaultScale);
}

void SensorInfoScaler::ScaleUpAndDown(float scaleUpTime, float scaleDownTime) {
    if (!_defaultScale) return;  // It has never been shown.
    tween::Scale(GetObject(), 1.2f, scaleUpTime).OnComplete(this, [this, scaleDownTime] {
        tween::Scale(GetObject(), *_defaultScale, scaleDownTime);
    });
}

}  // namespace game
