/*
 * Tests box and sphere shapes in world space, for rays and for spheres. The box turns the question
 * into its own unrotated axes, while the sphere needs only its centre and scaled radius. Both
 * measure distance along the ray and treat a start inside as no hit.
 */
#include "engine/physics/Collider.h"

#include <limits>

namespace engine {

Vec3 BoxCollider::WorldHalfSize() const {
    // The absolute value keeps the half size positive for a mirrored object.
    return glm::abs(size * GetObject().WorldScale()) * 0.5f;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Only rotation is undone, not scale, so distances found in the box's axes are also world
    // distances.
    const Quat toBox = glm::conjugate(GetObject().Rotation());
    const Vec3 origin = toBox * (ray.origin - WorldCenter());
    const Vec3 direction = toBox * ray.direction;
    const Vec3 half = WorldHalfSize();
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces either runs between them or misses; dividing by zero could
        // yield a NaN here.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // The ray is inside the box from the last entry to the first exit. An entry at 4 on one axis
    // and an exit at 3 on another is a miss.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

bool BoxCollider::TouchesSphere(Vec3 sphereCenter, float sphereRadius) const {
    const Vec3 inBox = glm::conjugate(GetObject().Rotation()) * (sphereCenter - WorldCenter());
    // Only the part beyond the faces counts. With half sizes of 1, a centre at (4, 5, 0) is 5
    // away, and one inside is 0 away.
    return Length(glm::max(glm::abs(inBox) - WorldHalfSize(), Vec3(0))) <= sphereRadius;
}

float BoxCollider::BoundingRadius() const {
    return Length(WorldHalfSize());
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 toCenter = WorldCenter() - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const float worldRadius = BoundingRadius();
    // Pythagoras, which holds only for a ray direction of length 1. With radius 1 and a centre 5
    // ahead and 0.6 aside, this is 0.64, so the ray enters at 5 - 0.8 = 4.2.
    const float halfChordSquared = worldRadius * worldRadius - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared < 0) return std::nullopt;
    const float enter = along - std::sqrt(halfChordSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

bool SphereCollider::TouchesSphere(Vec3 sphereCenter, float sphereRadius) const {
    return Distance(WorldCenter(), sphereCenter) <= BoundingRadius() + sphereRadius;
}

float SphereCollider::BoundingRadius() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine
