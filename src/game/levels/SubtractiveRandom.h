#pragma once

#include <array>

namespace game {

/// Knuth's subtractive generator. Each spawn routine has its own, so that a level replays its order of enemies exactly
/// whatever else draws random numbers.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// From 0 up to but not including `count`.
    int Next(int count);

private:
    static constexpr int Lag = 55;

    std::array<int, Lag + 1> _state{};  ///< Entry 0 is unused.
    int _next = 0;
    int _partner = 31;
};

}  // namespace game
