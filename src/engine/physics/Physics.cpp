/*
 * Answers questions about colliders by testing all of them, and turns pointer input and overlaps
 * into calls on components. A press remembers its object, so that later drags and the release go
 * there wherever the pointer has moved. Contacts are found afresh each time and compared with the
 * previous sorted list: what is gone is reported as an exit, what is new as an entry. Both the
 * pressed object and the contacts live in the world's state between calls.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A snapshot for one search. The raw pointer must not be used after that, which is why
// GatherBounds empties both lists before filling them.
struct Bound {
    Collider* collider;
    Vec3 center;
    float radius;
};

struct Contact {
    Ref<Collider> trigger;
    Ref<Collider> body;

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison.
    auto operator<=>(const Contact&) const = default;
};

struct PhysicsState {
    // The object that took the last press, or null if the press hit nothing.
    Ref<Object> pressed;
    std::vector<Contact> contacts;  ///< Sorted, which is by age of the trigger and then of the body.
    std::vector<Bound> triggers;    ///< These two are kept only for their capacity.
    std::vector<Bound> bodies;
};

template <class Predicate>
std::optional<RayHit> Nearest(const Ray& ray, float maxDistance, Predicate accepts) {
    std::optional<RayHit> nearest;
    Collider::All().ForEach([&](Collider& collider) {
        if (!accepts(collider)) return;
        const std::optional<float> distance = collider.Intersect(ray);
        // The limit itself still counts as a hit. Of two colliders at equal distance, the one
        // visited first wins.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) return;
        nearest = RayHit{collider, ray.At(*distance), *distance};
    });
    return nearest;
}

void GatherBounds(PhysicsState& state) {
    state.triggers.clear();
    state.bodies.clear();
    Collider::All().ForEach([&](Collider& collider) {
        // A collider marked as both is taken as a body only.
        if (!collider.isBody && !collider.isTrigger) return;
        (collider.isBody ? state.bodies : state.triggers)
            .push_back({&collider, collider.WorldCenter(), collider.BoundingRadius()});
    });
}

// Sweeps along x: each body looks only at the triggers in its own strip.
std::vector<Contact> FindContacts(PhysicsState& state) {
    GatherBounds(state);
    std::vector<Contact> contacts;
    // Besides saving work, this keeps the search for the widest trigger from running on an empty
    // list, which is not allowed.
    if (state.triggers.empty() || state.bodies.empty()) return contacts;
    const auto x = [](const Bound& bound) { return bound.center.x; };
    std::ranges::sort(state.triggers, {}, x);
    const float widest = std::ranges::max(state.triggers, {}, &Bound::radius).radius;
    for (const Bound& body : state.bodies) {
        // Triggers are sorted by centre, not by edge, so the strip must allow for the widest of
        // them. A body at x = 10 with radius 1 and a widest trigger of 3 looks at centres from 6
        // to 14.
        const float reach = body.radius + widest;
        auto trigger = std::ranges::lower_bound(state.triggers, body.center.x - reach, {}, x);
        for (; trigger != state.triggers.end() && trigger->center.x <= body.center.x + reach; ++trigger) {
            // A cheap test on bounding spheres before the exact one. Height is left to the exact
            // test.
            if (std::abs(trigger->center.z - body.center.z) > body.radius + trigger->radius) continue;
            if (!trigger->collider->TouchesSphere(body.center, body.radius)) continue;
            contacts.push_back({trigger->collider, body.collider});
        }
    }
    // DeliverContacts looks contacts up by binary search, which needs this order.
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

// Asked again for each contact, because a hook called earlier may have disabled or destroyed
// either side.
bool TakesPart(Ref<Collider> collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->GetObject().IsDestroyPending();
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::string_view layer) {
    // The layer's name must match exactly, and triggers and bodies on it count too.
    return Nearest(ray, maxDistance, [&](const Collider& collider) { return collider.GetObject().layer == layer; });
}

Ref<Collider> Physics::PressableAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    // Colliders that the filter rejects do not block the press; it goes through them to what lies
    // behind.
    const auto hit = Nearest(camera->ScreenPointToRay(screenPoint), camera->farClip, [](const Collider& collider) {
        return !collider.isTrigger && !collider.isBody && collider.GetObject().layer.empty();
    });
    return hit ? hit->collider : nullptr;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius) {
    std::vector<Ref<Collider>> found;
    Collider::All().ForEach([&](Collider& collider) {
        if (collider.TouchesSphere(center, radius)) found.emplace_back(collider);
    });
    return found;
}

void Physics::DeliverPointer() {
    Ref<Object>& pressed = World::State<PhysicsState>().pressed;
    if (input::PointerPressed()) {
        const Ref<Collider> collider = PressableAt(input::PointerPosition());
        // A press on nothing also overwrites the old object, so the drags and the release that
        // follow reach no one.
        pressed = collider ? &collider->GetObject() : nullptr;
        SendPointer(pressed, &Component::OnPointerDown);
    } else if (input::PointerHeld()) {
        SendPointer(pressed, &Component::OnPointerDrag);
    } else if (input::PointerReleased()) {
        // The object is forgotten before its hooks run, so one press gets one release.
        SendPointer(std::exchange(pressed, nullptr), &Component::OnPointerUp);
    }
}

void Physics::SendPointer(Ref<Object> object, void (Component::*hook)()) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        // Checked before each component, since the hook of the one before may have switched the
        // object off.
        if (!object->IsActiveInHierarchy()) continue;
        Component& one = *component;
        Guarded({"a touch", &typeid(one)}, [&] { (one.*hook)(); });
    }
}

void Physics::DeliverContacts() {
    PhysicsState& state = World::State<PhysicsState>();
    // The search finishes before the exchange, so the old list is returned whole and the new one
    // takes its place.
    const std::vector<Contact> before = std::exchange(state.contacts, FindContacts(state));
    const auto report = [](const auto& these, const auto& butNotThose, void (Component::*hook)(Collider&)) {
        for (const Contact& contact : these) {
            if (std::binary_search(butNotThose.begin(), butNotThose.end(), contact)) continue;
            if (!TakesPart(contact.trigger) || !TakesPart(contact.body)) continue;
            SendContact(contact.trigger, contact.body, hook);
            SendContact(contact.body, contact.trigger, hook);
        }
    };
    // Exits go first, so a body passing straight from one trigger into another leaves the old
    // before it enters the new. If contacts 1 and 2 become 2 and 3, then 1 exits, 3 enters and 2
    // is not mentioned.
    report(before, state.contacts, &Component::OnTriggerExit);
    report(state.contacts, before, &Component::OnTriggerEnter);
}

void Physics::SendContact(Ref<Collider> receiver, Ref<Collider> other, void (Component::*hook)(Collider&)) {
    for (const Ref<Component>& component : receiver->GetObject().GetAll<Component>()) {
        Component& one = *component;
        Guarded({"a trigger contact", &typeid(one)}, [&] { (one.*hook)(*other); });
    }
}

}  // namespace engine
