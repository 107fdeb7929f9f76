/*
 * Samples an animation track by easing between the keys around a time, and holds the end values
 * outside them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

Vec3 AnimationClip::Track::Sample(float time) const {
    // Finds the first key strictly later than the time, so the stretch interpolated below never
    // has zero length.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.at(0).value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
