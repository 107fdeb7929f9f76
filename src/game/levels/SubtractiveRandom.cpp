/*
 * Fills a ring of 55 numbers from the seed, then draws by subtracting one entry from another.
 */
#include "game/levels/SubtractiveRandom.h"

#include <cstdint>
#include <cstdlib>

namespace game {
namespace {

constexpr int Modulus = 1'000'000'000;
constexpr std::int64_t GoldenDigits = 161'803'398;

// Wraps below zero, so operands from 0 to `Modulus - 1` give a result in that range: 3 - 5 becomes
// 999,999,998.
int Subtract(int a, int b) {
    return a >= b ? a - b : a - b + Modulus;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    int previous = static_cast<int>(std::abs(GoldenDigits - seed) % Modulus);
    int value = 1;
    _state[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        int& entry = _state[21 * i % Lag];
        entry = value;
        value = Subtract(previous, value);
        previous = entry;
    }
    // Without these rounds neighbouring seeds would start alike.
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= Lag; ++i) _state[i] = Subtract(_state[i], _state[1 + (i + 30) % Lag]);
    }
}

int SubtractiveRandom::Next(int count) {
    _next = _next % Lag + 1;
    _partner = _partner % Lag + 1;
    _state[_next] = Subtract(_state[_next], _state[_partner]);
    // Scales in 64 bits, as the product can exceed an int: 250,000,000 with a count of 10 gives 2.
    return static_cast<int>(std::int64_t{_state[_next]} * count / Modulus);
}

}  // namespace game
