#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Component;

/// A node of the scene tree: a place in space, ordered children and the components that give it behaviour.
/// The world owns every object. Remember one with a `Ref<Object>`.
class Object final : public Tracked {
public:
    /// A new, empty, active object at the root of the scene.
    static Object& Create(std::string name);
    /// The objects without a parent, in order.
    static std::vector<Ref<Object>> Roots();
    ~Object() override;

    std::string name;
    std::string tag;
    std::string layer;  ///< Ray casts choose colliders by it.

    /// A new, empty, active last child.
    Object& AddChild(std::string childName, Vec3 localPosition = {});
    /// Takes effect at the end of the step, with all its children; until then everything works as before.
    void Destroy();
    bool IsDestroyPending() const;
    /// Makes this a root object that outlives scene loads.
    void KeepAcrossScenes();

    // Activity

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself and in all its ancestors.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Hierarchy

    /// Empty for a root object.
    Ref<Object> Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root object when that is empty.
    void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Object& Child(int index) const { return *_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for `ancestor` itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> Find(std::string_view descendantName) const;

    // Place in the parent

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    // Place in the world

    const Mat4& LocalToWorld() const {
        if (_worldStale) RefreshWorld();
        return _localToWorld;
    }
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down the tree, ignoring skew.
    Vec3 WorldScale() const;
    Vec3 ForwardAxis() const { return Rotation() * Forward; }
    Vec3 RightAxis() const { return Rotation() * Right; }
    Vec3 UpAxis() const { return Rotation() * Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction, Vec3 up = Up);
    void LookAt(Vec3 point, Vec3 up = Up) { SetForward(point - Position(), up); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 TransformPoint(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    /// An axis scaled to nothing maps to 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    // Components

    /// On a live object the component is created before this returns. In a template or a scene builder that waits
    /// until the whole is built, so that fields can be set first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a `T` (a class or an interface), or empty.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this object, then upwards.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParent<T>();
    }

    /// Looks at this object, then depth first below it.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        Ref<T> found = Get<T>();
        for (const Object* child : _children) {
            if (!found && (includeInactive || child->_activeSelf)) found = child->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }

private:
    friend class Component;
    friend class SceneTree;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    void Attach(Component* component);
    void Link(Object* parent);
    void Unlink();
    void MarkWorldStale();
    void RefreshWorld() const;
    std::vector<Object*>& Siblings() const;
    void Notify(void (Component::*hook)());

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const Object* child : _children) {
            if (includeInactive || child->_activeSelf) child->CollectBelow(found, includeInactive);
        }
    }

    Object* _parent = nullptr;
    std::vector<Object*> _children;       ///< Owned.
    std::vector<Component*> _components;  ///< Owned.
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;  ///< Kept inactive while it is being built or destroyed.
    bool _destroyPending = false;
    bool _persistent = false;
};

}  // namespace engine
