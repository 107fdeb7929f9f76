#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The stream for everything that affects the rules.
    static Random& Game();
    /// The stream for looks and sounds, so that they cannot change how a game goes.
    static Random& Cosmetic();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In [0, 1).
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace engine
