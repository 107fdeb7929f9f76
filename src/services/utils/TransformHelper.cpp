/*
 * Lists, searches and moves objects of the scene tree. The subtree listing is a queue-driven walk
 * whose visitor collects each object, and both listings pass through one filter for the optional
 * condition. The remaining functions work on positions: they find the closest object, step between
 * siblings, line objects up and compute points. No state is held here between calls.
 */
#include "services/utils/TransformHelper.h"

#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

namespace services {
namespace {

TransformHelper::Objects Matching(TransformHelper::Objects objects, const TransformHelper::Condition& condition) {
    // An empty condition keeps everything; calling an empty `std::function` would throw.
    if (condition) std::erase_if(objects, [&](const Ref<Object>& object) { return !condition(*object); });
    return objects;
}

}  // namespace

// Uses the caller's queue as its working list, so the queue is empty on return. It may start with
// several roots, which are then walked level by level together.
void TransformHelper::ApplyToAllChildren(std::deque<Ref<Object>>& children, const Visit& actionForCurrent) {
    while (!children.empty()) {
        // The reference is copied out because `pop_front` destroys the queue's own element.
        const Ref<Object> current = children.front();
        children.pop_front();
        actionForCurrent(*current);
        // Children join at the back, behind the rest of the current level, which makes the walk
        // breadth first. The count is taken after the visit, so children that the visit adds are
        // walked too.
        for (int i = 0; i < current->ChildCount(); ++i) children.emplace_back(current->Child(i));
    }
}

void TransformHelper::ApplyToAllChildren(Object& parent, const Visit& actionForCurrent) {
    std::deque<Ref<Object>> queue{parent};
    ApplyToAllChildren(queue, actionForCurrent);
}

TransformHelper::Objects TransformHelper::GetAllChildren(Object& parent, const Condition& condition) {
    Objects all;
    ApplyToAllChildren(parent, [&](Object& object) { all.emplace_back(object); });
    return Matching(std::move(all), condition);
}

TransformHelper::Objects TransformHelper::GetChildren(const Object& parent, const Condition& condition) {
    return Matching(parent.Children(), condition);
}

Ref<Object> TransformHelper::GetChild(const Object& parent, const Condition& condition) {
    const Objects matches = GetChildren(parent, condition);
    // The first match in child order, or an empty reference when nothing matches.
    return matches.empty() ? nullptr : matches.front();
}

void TransformHelper::DestroyChildren(const Object& parent) {
    for (const Ref<Object>& child : parent.Children()) child->Destroy();
}

Ref<Object> TransformHelper::GetClosestTarget(const Objects& targets, const Object& target) {
    Ref<Object> best;
    // Squared distances are compared, which spares the roots: 1000000 is 1000 squared. The strict
    // comparison below drops a target at exactly 1000 and keeps the earlier of two equals.
    float bestSquare = 1000000;
    for (const Ref<Object>& candidate : targets) {
        const Vec3 offset = candidate->Position() - target.Position();
        if (const float square = glm::dot(offset, offset); square < bestSquare) {
            best = candidate;
            bestSquare = square;
        }
    }
    return best;
}

Object& TransformHelper::GetChild(const Object& transform, int direction) {
    // An object without a parent has the scene's other roots as its siblings.
    const Objects siblings = transform.Parent() ? transform.Parent()->Children() : Object::Roots();
    // With four siblings, stepping on from index 3 gives 4, which wraps to 0; stepping back from 0
    // gives -1, which wraps to 3. The wrap is sound for single steps only, as a longer one also
    // lands on the end and not on the remainder.
    return *siblings.at(NormalizeIndex(transform.SiblingIndex() + direction, static_cast<int>(siblings.size()), 0));
}

void TransformHelper::SetPositionByChild(Object& parent, Object& child, Vec3 position) {
    // Taken before anything moves. With the child at x = 2 and a goal of x = 5 the offset is 3,
    // and a parent at x = 0 goes to x = 3.
    const Vec3 offset = position - child.Position();
    // Whichever of the two holds the other carries it along, so that neither moves twice.
    if (child.IsChildOf(parent)) return parent.SetPosition(parent.Position() + offset);
    // Reached when the child is not below the parent. If the parent is below the child, moving the
    // child is enough; if they are unrelated, each is moved by itself.
    if (!parent.IsChildOf(child)) parent.SetPosition(parent.Position() + offset);
    child.SetPosition(position);
}

Vec2 TransformHelper::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const Vec2 screenPoint = Vec2(from.GetObject().Position()) + from.LocalRect().Center();
    const Vec2 localPoint = to.GetObject().InverseTransformPoint(Vec3(screenPoint, 0));
    // `localPoint` less the centre of `to` is the shift between the two middles, in the local
    // units of `to`. Adding it to the present anchored position gives the new one; nothing is
    // moved here.
    return to.AnchoredPosition() + localPoint - to.LocalRect().Center();
}

Vec3 TransformHelper::RotatePoint(Vec3 pt, float angle) {
    // `angle` is in degrees, while `atan2` and the functions below work in radians.
    const float turned = (std::atan2(pt.z, pt.x) * 57.29578f + angle) * 0.017453292f;
    return {Length(pt) * std::cos(turned), pt.y, Length(pt) * std::sin(turned)};
}

Vec3 TransformHelper::CalculateSphericalPosition(float maxRadius) {
    const float radius = Random::Game().Range(0.0f, maxRadius);
    const auto radians = static_cast<float>(Random::Game().Range(0, 360));
    return {radius * std::sin(radians), radius * std::cos(radians), 0};
}

}  // namespace services
