#pragma once

#include <deque>

#include "services/Prelude.h"
#include "services/utils/IndexSearches.h"

namespace services {

/// Walks, listings and searches over the scene tree. Inactive objects count like active ones, "all children" means the
/// object itself and everything below it, breadth first, and every listing is the caller's own copy.
class TransformHelper : public IndexSearches {
public:
    using Objects = std::vector<Ref<Object>>;
    using Visit = std::function<void(Object&)>;
    using Condition = std::function<bool(const Object&)>;

    // Subtrees. An object's children are read after it has been visited.

    static void ApplyToAllChildren(std::deque<Ref<Object>>& children, const Visit& actionForCurrent);
    static void ApplyToAllChildren(Object& parent, const Visit& actionForCurrent);
    template <class T>
    static void ApplyToAllChildren(Object& parent, const std::function<void(std::type_identity_t<T>&)>& action) {
        ApplyToAllChildren(parent, [&](Object& object) {
            if (const Ref<T> component = object.Get<T>()) action(*component);
        });
    }
    static Objects GetAllChildren(Object& parent, const Condition& condition = {});
    static Objects GetAllChildrenGameObject(Object& parent) { return GetAllChildren(parent); }
    template <class T>
    static std::vector<Ref<T>> GetAllChildren(Object& parent) {
        return ComponentsOf<T>(GetAllChildren(parent));
    }

    // Direct children

    static Objects GetChildren(const Object& parent, const Condition& condition = {});
    static Objects GetChildrenGameobject(const Object& parent) { return parent.Children(); }
    static Objects GetChildrenList(const Object& parent) { return parent.Children(); }
    static Ref<Object> GetChild(const Object& parent, const Condition& condition);
    /// The first `T` of each child, whatever `all` says: `GetAllChildren` reaches the whole subtree.
    template <class T>
    static std::vector<Ref<T>> GetChildren(const Object& parent, bool /*all*/) {
        return ComponentsOf<T>(parent.Children());
    }
    /// Every `T` of each child.
    template <class T>
    static std::vector<Ref<T>> GetChildrenWithComponenets(const Object& parent) {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& child : parent.Children()) {
            for (const Ref<T>& component : child->GetAll<T>()) found.push_back(component);
        }
        return found;
    }
    static void DestroyChildren(const Object& parent);

    // Upwards

    /// On the direct parent, or else on the nearest active ancestor.
    template <class T>
    static Ref<T> GetComponentInParent(const Object& transform) {
        for (Ref<Object> above = transform.Parent(); above; above = above->Parent()) {
            const Ref<T> found = above->Get<T>();
            if (found && (above == transform.Parent() || above->IsActiveInHierarchy())) return found;
        }
        return nullptr;
    }
    /// On the object itself or one of its 49 nearest ancestors.
    template <class T>
    static Ref<T> GetParent(Ref<Object> rt) {
        for (int examined = 0; rt && examined < 50; ++examined, rt = rt->Parent()) {
            if (const Ref<T> found = rt->Get<T>()) return found;
        }
        return nullptr;
    }

    // Nearest. At equal distances the earlier target wins.

    /// Empty when none is nearer than 1000 units.
    static Ref<Object> GetClosestTarget(const Objects& targets, const Object& target);
    /// Throws when there are no targets.
    template <class T>
    static Ref<T> GetNearestTarget(const Object& transform, const std::vector<Ref<T>>& targets) {
        return GetNearestTargets(transform, targets).at(0);
    }
    template <class T>
    static std::vector<Ref<T>> GetNearestTargets(const Object& transform, std::vector<Ref<T>> targets) {
        std::ranges::stable_sort(targets, {}, [&](const Ref<T>& target) {
            return Distance(transform.Position(), target->GetObject().Position());
        });
        return targets;
    }
    /// By ascending `orderBy`, and nearest first among equals.
    template <class T, class OrderBy>
    static std::vector<Ref<T>> GetNearestTargetsWithOrder(const Object& transform, const std::vector<Ref<T>>& targets,
                                                          OrderBy orderBy) {
        std::vector<Ref<T>> sorted = GetNearestTargets(transform, targets);
        std::ranges::stable_sort(sorted, {}, orderBy);
        return sorted;
    }

    // Siblings, wrapping round at both ends

    static Object& NextChild(const Object& transform) { return GetChild(transform, 1); }
    static Object& PrevChild(const Object& transform) { return GetChild(transform, -1); }

    // Geometry

    /// Moves `parent` so that `child` lands on the world position.
    static void SetPositionByChild(Object& parent, Object& child, Vec3 position);
    /// The anchored position that puts the middle of `to` over the middle of `from`.
    static Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);
    /// About the vertical axis, from +x towards +z. The result lies as far from that axis as `pt` from the origin.
    static Vec3 RotatePoint(Vec3 pt, float angle);
    /// A random point of the x-y plane.
    static Vec3 CalculateSphericalPosition(float maxRadius);
    /// Hands `onUpdate` the values from 0 to 1.
    static Tween LerpedMovement(Owner owner, float duration, std::function<void(float)> onUpdate) {
        return tween::Float(owner, 0, 1, duration, std::move(onUpdate));
    }

private:
    static Object& GetChild(const Object& transform, int direction);
    static int NormalizeIndex(int index, int max, int min) {
        return index >= max ? min : index < min ? max - 1 : index;
    }

    template <class T>
    static std::vector<Ref<T>> ComponentsOf(const Objects& objects) {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& object : objects) {
            if (const Ref<T> component = object->Get<T>()) found.push_back(component);
        }
        return found;
    }
};

}  // namespace services
