/*
 * Keeps an ordered listener list that may be changed while it is being dispatched. A dispatch
 * holds a share of the list, and a change made meanwhile goes to a fresh copy, so the running loop
 * never sees its vector move or shrink.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

std::vector<ListenerList::Listener>& ListenerList::Unshared() {
    if (!_listeners) {
        _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
        // More than one holder means that a dispatch is still walking the old vector.
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    return *_listeners;
}

void ListenerList::Add(Owner owner, Key key, Call call) {
    std::vector<Listener>& listeners = Unshared();
    // Sweeping only when full keeps adding cheap, and the list within twice the living listeners.
    if (listeners.size() == listeners.capacity()) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    }
    listeners.push_back({owner, key, std::move(call)});
}

void ListenerList::Remove(Owner owner, Key key, bool everyCopy) {
    if (!_listeners) return;
    std::vector<Listener>& listeners = Unshared();
    // Going backwards finds the copy added last first, and erasing does not shift the entries
    // still to be visited.
    for (std::size_t i = listeners.size(); i-- > 0;) {
        if (listeners[i].owner != owner || listeners[i].key != key) continue;
        listeners.erase(listeners.begin() + i);
        if (!everyCopy) return;
    }
}

void ListenerList::RemoveOwner(Owner owner) {
    if (_listeners) std::erase_if(Unshared(), [&](const Listener& listener) { return listener.owner == owner; });
}

std::size_t ListenerList::Count() const {
    if (!_listeners) return 0;
    return std::ranges::count_if(*_listeners, [](const Listener& listener) { return listener.owner.IsAlive(); });
}

void ListenerList::Dispatch(const void* arguments) const {
    // This share also keeps the listeners alive if one of them clears the list.
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, because an earlier listener may have destroyed this
        // owner.
        if (listener.owner.IsAlive()) Guarded({"a listener", listener.owner.Type()}, [&] { listener.call(arguments); });
    }
}

}  // namespace engine
