#pragma once

#include <cstdint>
#include <initializer_list>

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
    /// A cosmetic stream of one thing's own, for a look that must be the same whenever the thing is made: it depends
    /// on `key` alone, such as a level and a cell, and not on what has been drawn before.
    static Random Cosmetic(std::initializer_list<int> key);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// In [0, 1).
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    static std::uint64_t Mix(std::uint64_t bits);
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace engine
