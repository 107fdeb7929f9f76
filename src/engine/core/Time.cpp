/*
 * Restarts and advances the clocks; scaled time is summed, while unscaled time follows from the
 * step count.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset(double utc) {
    _scale = 1;
    _delta = Step;
    _now = 0;
    _utcAtStart = utc;
    _stepCount = 0;
}

void Time::Advance() {
    ++_stepCount;
    _delta = Step * _scale;
    _now += _delta;
}

}  // namespace engine
