#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z away from the player. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle, from its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Exact at t = 0 and t = 1, and extrapolates beyond them.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1.0f ? to : static_cast<T>(from + (to - from) * t);
}
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two bounds, 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Halves go to the even neighbour. Beyond the range of an int it gives the nearer end, and 0 for NaN.
int RoundToInt(float value);
/// Drops the fraction. Beyond the range of an int it gives the nearer end, and 0 for NaN.
int TruncateToInt(double value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, -180 to 180.
float DeltaAngle(float from, float to);

float Length(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
/// Ignores height.
float FlatDistance(Vec3 a, Vec3 b);
/// The unit vector, or zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// Turns one direction towards another by the fraction t (clamped), blending their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +z to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
