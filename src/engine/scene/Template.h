#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Fills an object with children and components. Nothing in it comes alive until the builder has returned.
using Builder = std::function<void(Object&)>;

/// Where a new object goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// Builds and places a new object, then creates its components, all before returning.
Object& Instantiate(const std::string& name, const Builder& build, const Placement& placement = {});

/// A recipe for objects whose root carries a `T`. Copies are cheap and independent.
///
///     Template<Bullet> bullet("Bullet", [](Object& root) { root.Add<Bullet>().speed = 20; });
///     Ref<Bullet> shot = bullet.Instantiate({.position = muzzle});
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build)
        : _name(std::move(name)), _build(std::make_shared<const Builder>(std::move(build))) {}
    /// The same recipe, seen through another component of its root.
    template <class U>
    explicit Template(const Template<U>& other) : _name(other._name), _build(other._build) {}

    explicit operator bool() const { return _build != nullptr; }
    const std::string& Name() const { return _name; }

    /// The new object has the template's name. Throws for an empty template.
    Ref<T> Instantiate(const Placement& placement = {}) const {
        if (!_build) ThrowEmptyRef(typeid(Template*));
        return RootOf(engine::Instantiate(_name, *_build, placement));
    }

    /// A template that also runs `change` on what it has built, before creation.
    Template With(std::function<void(T&)> change) const {
        if (!_build) ThrowEmptyRef(typeid(Template*));
        return Template(_name, [build = _build, change = std::move(change)](Object& root) {
            (*build)(root);
            change(*RootOf(root));
        });
    }

private:
    template <class>
    friend class Template;

    static Ref<T> RootOf(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }

    std::string _name;
    std::shared_ptr<const Builder> _build;
};

}  // namespace engine
