#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// A shape that rays hit, the finger presses and triggers touch. It follows its object's place and scale, and takes
/// its layer and tag from that object.
class Collider : public Listed<Collider> {
public:
    Vec3 center{0};  ///< In the object's space.
    /// Contacts are reported between a trigger and a body, to every component on both objects.
    bool isTrigger = false;
    /// Something that moves about and sets triggers off, such as an enemy. Only spheres can be bodies.
    bool isBody = false;

    Vec3 WorldCenter() const { return GetObject().TransformPoint(center); }
    /// The distance along the ray; none for a miss or a ray that starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual bool TouchesSphere(Vec3 sphereCenter, float sphereRadius) const = 0;
    /// Of a world-space sphere around the whole shape.
    virtual float BoundingRadius() const = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0)) : size(boxSize) { center = boxCenter; }

    Vec3 size;

    std::optional<float> Intersect(const Ray& ray) const override;
    bool TouchesSphere(Vec3 sphereCenter, float sphereRadius) const override;
    float BoundingRadius() const override;

private:
    Vec3 WorldHalfSize() const;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = Vec3(0)) : radius(sphereRadius) {
        center = sphereCenter;
    }

    float radius;  ///< Scaled by the object's largest axis.

    std::optional<float> Intersect(const Ray& ray) const override;
    bool TouchesSphere(Vec3 sphereCenter, float sphereRadius) const override;
    float BoundingRadius() const override;
};

}  // namespace engine
