/*
 * Finds members of the game's event bus by name in the two maps that Instance holds. Invoke and
 * Field share one lookup, which throws on an unknown name.
 */
#include "services/bridge/EventsProxy.h"

#include "engine/core/StaticReset.h"

namespace services {

std::optional<EventsProxy> EventsProxy::Instance;

namespace {

const StaticReset reset(EventsProxy::Instance);

template <class Member>
const Member& Resolve(const std::map<std::string, Member>& members, const std::string& name) {
    const auto found = members.find(name);
    if (found == members.end()) throw std::invalid_argument(fmt::format("The event bus has no member {}", name));
    return found->second;
}

}  // namespace

void EventsProxy::Invoke(const std::string& name) {
    // While there is no proxy, value() throws std::bad_optional_access.
    Resolve(Instance.value()._from.methods, name)();
}

const std::any& EventsProxy::Field(const std::string& name) {
    return Resolve(Instance.value()._from.fields, name);
}

Event<>* EventsProxy::OnWin() {
    // The map has to hold exactly an Event<>*, since any_cast converts nothing and throws on
    // another type.
    return Reference<Event<>>("OnWin");
}

Event<>* EventsProxy::OnDebuggableEnabled() {
    return Reference<Event<>>("OnDebuggableEnabled");
}

}  // namespace services
