#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The part of an event that does not depend on its argument types.
class ListenerList {
public:
    /// The bytes of a method or function pointer, by which a listener is removed. All zero for a lambda.
    using Key = std::array<unsigned char, 16>;
    using Call = std::function<void(const void* arguments)>;

    template <class Function>
    static Key KeyOf(const Function& function) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof key);
            std::memcpy(key.data(), &function, sizeof function);
        }
        return key;
    }

    void Add(Owner owner, Key key, Call call);
    void Remove(Owner owner, Key key, bool everyCopy);
    void RemoveOwner(Owner owner);
    void Clear() { _listeners.reset(); }
    std::size_t Count() const;
    void Dispatch(const void* arguments) const;

private:
    struct Listener {
        Owner owner;
        Key key;
        Call call;
    };

    std::vector<Listener>& Unshared();

    /// Shared with the dispatches in progress, and copied when it is changed under them.
    std::shared_ptr<std::vector<Listener>> _listeners;
};

/// Calls its listeners at once, in order of addition. A listener added during a dispatch does not run in it, one whose
/// owner is gone is skipped, and one that throws does not stop the rest. Use it as `Event` or `Callback`.
template <bool RemovesEveryCopy, class... Args>
class BasicEvent {
public:
    /// `listener` is a method of the owner, a function or a lambda; it takes all the arguments or none.
    template <class T, class Listener>
    void Add(T* owner, Listener listener) {
        _listeners.Add(owner, ListenerList::KeyOf(listener), [owner, listener](const void* packed) mutable {
            (void)owner;  // Only a method is called on its owner.
            const auto call = [&](const Args&... args) {
                if constexpr (std::is_member_function_pointer_v<Listener>) {
                    if constexpr (std::is_invocable_v<Listener, T*, const Args&...>) {
                        (owner->*listener)(args...);
                    } else {
                        (owner->*listener)();
                    }
                } else if constexpr (std::is_invocable_v<Listener, const Args&...>) {
                    listener(args...);
                } else {
                    listener();
                }
            };
            if constexpr (sizeof...(Args) == 0) {
                (void)packed;
                call();
            } else {
                std::apply(call, *static_cast<const std::tuple<const Args&...>*>(packed));
            }
        });
    }

    template <class T, class Listener>
    void Add(const Ref<T>& owner, Listener listener) {
        Add(&*owner, std::move(listener));
    }

    /// Removes a method or function that `owner` added.
    template <class Method>
    void Remove(Owner owner, Method method) {
        static_assert(!std::is_class_v<Method>, "A lambda has no identity: use RemoveOwner");
        _listeners.Remove(owner, ListenerList::KeyOf(method), RemovesEveryCopy);
    }

    /// Removes everything that `owner` added.
    void RemoveOwner(Owner owner) { _listeners.RemoveOwner(owner); }
    void Clear() { _listeners.Clear(); }
    /// Listeners whose owners are alive.
    std::size_t ListenerCount() const { return _listeners.Count(); }

    void Invoke(Args... args) const {
        const std::tuple<const Args&...> packed(args...);
        _listeners.Dispatch(&packed);
    }

private:
    ListenerList _listeners;
};

/// An event of the bus or of a button: `Remove` drops every copy of the listener.
template <class... Args>
using Event = BasicEvent<true, Args...>;

/// A plain per-object callback list: `Remove` drops only the copy added last.
template <class... Args>
using Callback = BasicEvent<false, Args...>;

}  // namespace engine
