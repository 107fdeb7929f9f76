#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Questions about colliders, and the delivery of the finger and of trigger contacts to their objects.
class Physics {
public:
    /// The nearest hit among the colliders of one layer.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer);
    /// The collider that a press at this screen point would reach: the nearest under it that is on no layer and is
    /// neither a trigger nor a body.
    static Ref<Collider> PressableAt(Vec2 screenPoint);
    /// Every collider that touches the sphere, in order of activation.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius);

    /// Phases of the step.
    static void DeliverPointer();
    static void DeliverContacts();

private:
    static void SendPointer(Ref<Object> object, void (Component::*hook)());
    static void SendContact(Ref<Collider> receiver, Ref<Collider> other, void (Component::*hook)(Collider&));
};

}  // namespace engine
