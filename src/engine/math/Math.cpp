/*
 * Works out vectors, angles and rotations in stateless functions. Callers give and receive angles
 * in degrees, which become radians just before the trigonometry. Normalized turns a vector too
 * short to have a direction into zero, and LookRotation tests for that zero to find its degenerate
 * cases. Euler fixes the order of the turns, and ToEuler reads its matrix on that assumption, so
 * the two must change together.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float ZeroLength = 0.00001f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // A direction close to vertical would leave almost nothing once its share of Up is removed, so
    // Forward stands in there.
    const Vec3 helper = std::abs(direction.y) < 0.99f ? Up : Forward;
    return Normalized(helper - direction * glm::dot(helper, direction));
}

}  // namespace

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    // glm's slerp may negate one end to take the shorter arc, so without the test t = 1 could
    // return the same rotation with opposite signs.
    return t == 1.0f ? to : glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    // NaN would pass through the clamp unchanged, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    // Both ends are exact as doubles, so the clamped value always fits.
    constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), Lowest, Highest));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself: -1e-8 with length 360 gives 360, which
    // becomes 0 here.
    return wrapped >= 0 && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which comes out as -20; an exact half turn stays
    // +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Length(Vec3 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

float FlatDistance(Vec3 a, Vec3 b) {
    return Length({a.x - b.x, 0, a.z - b.z});
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > ZeroLength ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = Length(from);
    const float toLength = Length(to);
    if (fromLength <= ZeroLength || toLength <= ZeroLength) return Lerp(from, to, t);

    const Vec3 start = from / fromLength;
    const Vec3 end = to / toLength;
    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    // Nearly parallel directions leave too little between them to normalise into a reliable side.
    if (cosine > 0.99999f) return Lerp(from, to, t);

    // Opposite directions have no plane of their own: turn about the vertical, as a walker would.
    const Vec3 side =
        cosine < -0.99999f ? glm::cross(AnyPerpendicular(start), start) : Normalized(end - start * cosine);
    const float angle = std::acos(cosine) * t;
    // Halfway from (2, 0, 0) to (0, 0, 4) this points 45 degrees between them with length 3.
    return (start * std::cos(angle) + side * std::sin(angle)) * Lerp(fromLength, toLength, t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // When x is a quarter turn up or down, y and z turn about the same axis, so z is set to 0 and
    // y takes the whole turn.
    const Vec3 radians = std::abs(sinX) < 0.999999f
                             ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(std::copysign(Pi / 2, sinX), std::atan2(-m[0][2], m[0][0]), 0);
    // Rounding noise just below zero must not come out as 359.9999.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 0.001f ? 0.0f : Repeat(degrees, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking straight along up leaves the cross product empty, so some other sideways axis has to
    // be chosen.
    if (x == Vec3(0)) x = glm::cross(AnyPerpendicular(z), z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
