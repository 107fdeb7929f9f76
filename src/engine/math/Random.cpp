/*
 * Draws random numbers by stepping a 64-bit counter and scrambling each value with Mix. Next
 * supplies 32 bits at a time, and the ranges and shapes are built on it. Each draw moves the
 * stream on, so adding, removing or reordering draws changes what follows for the same seed.
 */
#include "engine/math/Random.h"

namespace engine {

Random& Random::Game() {
    static Random stream;
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream;
    return stream;
}

namespace {

constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15;

}  // namespace

Random Random::Cosmetic(std::initializer_list<int> key) {
    std::uint64_t seed = 0;
    // Chaining through Mix makes the order of the parts matter, so {1, 2} and {2, 1} give
    // different seeds.
    for (const int part : key) seed = Mix(seed + GoldenGamma + static_cast<std::uint32_t>(part));
    return Random(seed);
}

std::uint64_t Random::Mix(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// A counter through a 64-bit mixing function: neighbouring seeds give unrelated streams.
std::uint32_t Random::Next() {
    return static_cast<std::uint32_t>(Mix(_state += GoldenGamma) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps max - min from overflowing; the span fits in 32 bits, so its product
    // with Next fits in 64.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly by area, since half the radius encloses only a quarter
    // of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

}  // namespace engine
