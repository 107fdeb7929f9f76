#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Remembers something that may be destroyed, and reads as empty once it is. Using an empty one throws.
///
/// `T` is a `Tracked`, or an interface that one implements; a declaration of it is enough to hold a `Ref<T>`.
/// Two references are equal when they name the same target, dead or alive, so they are safe as map keys.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _identity(target ? IdentityOf(*target) : Identity{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _identity(other.GetIdentity()) {}

    /// Null when empty. For use on the spot: never store the pointer.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        if (!_identity.IsAlive()) ThrowEmptyRef(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _identity.IsAlive(); }

    /// Empty when the target is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Identity GetIdentity() const { return _identity; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.GetIdentity();
    }
    bool operator==(const T* other) const { return Get() == other; }
    std::strong_ordering operator<=>(const Ref& other) const { return _identity <=> other._identity; }

private:
    static Identity IdentityOf(T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.GetIdentity();
        } else {
            return dynamic_cast<const Tracked&>(target).GetIdentity();
        }
    }

    T* _target = nullptr;
    Identity _identity;
};

/// Whoever a listener, tween or callback belongs to and dies with. Pass `this`, an object or a `Ref`.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : _identity(owner ? owner->GetIdentity() : Identity{}) {}
    Owner(const Tracked& owner) : _identity(owner.GetIdentity()) {}
    template <class T>
    Owner(const Ref<T>& owner) : _identity(owner.GetIdentity()) {}

    bool IsAlive() const { return _identity.IsAlive(); }
    /// For the log; null once the owner is gone.
    const std::type_info* Type() const;
    bool operator==(const Owner&) const = default;

private:
    Identity _identity;
};

}  // namespace engine
