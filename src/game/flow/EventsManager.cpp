/*
 * Keeps the list of all bus events, so that one call can clear them whatever their argument types,
 * and names the few members open to the shared services.
 */
#include "game/flow/EventsManager.h"

namespace game {
namespace {

struct Enlisted {
    void* event;
    void (*clear)(void*);
};

std::vector<Enlisted>& AllEvents() {
    // Built on first use, so events that enlist during static initialization find a live list.
    static std::vector<Enlisted> events;
    return events;
}

}  // namespace

void EventsManager::Enlist(void* event, void (*clear)(void*)) {
    AllEvents().push_back({event, clear});
}

void EventsManager::Initialize() {
    // Only the listeners go; the entries stay for the next call.
    for (const auto& [event, clear] : AllEvents()) clear(event);
}

EventsProxy::Members EventsManager::NamedMembers() {
    return {
        .methods = {{"FireOnGameResume", FireOnGameResume},
                    {"FireOnGamePause", FireOnGamePause},
                    {"FireOnGameSpeedChange", FireOnGameSpeedChange},
                    {"FireOnDebuggableEnabled", FireOnDebuggableEnabled}},
        .fields = {{"OnWin", static_cast<Event<>*>(&OnWin)},
                   {"OnDebuggableEnabled", static_cast<Event<>*>(&OnDebuggableEnabled)}},
    };
}

}  // namespace game
