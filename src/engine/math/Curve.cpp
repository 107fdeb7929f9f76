/*
 * Evaluates a curve as a cubic between the two keys around the time, with a slope at each key
 * taken from its neighbours.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(Curve::Key from, Curve::Key to) {
    // Keys that share a time would divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time ends here too.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The first key later than `time`. The returns above keep it between 1 and the last index, and
    // make `span` positive.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    const Key from = _keys[next - 1];
    const Key to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // With two keys both slopes are equal, and the cubic reduces to a straight line.
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t key) const {
    // Needs two keys; Evaluate returns earlier for fewer.
    if (key == 0) return Slope(_keys[0], _keys[1]);
    const float before = Slope(_keys[key - 1], _keys[key]);
    if (key + 1 == _keys.size()) return before;
    const float after = Slope(_keys[key], _keys[key + 1]);
    // The harmonic mean keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
}

}  // namespace engine
