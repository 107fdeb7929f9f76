/*
 * Keeps the pause and speed factors and fires events after each change, so a listener that reads
 * Time() already gets the new value.
 */
#include "services/time/TimeManager.h"

#include "engine/core/StaticReset.h"
#include "services/bridge/EventsProxy.h"

namespace services {

struct TimeManagerReset {
    static inline const StaticReset reset{TimeManager::_time, TimeManager::_gameSpeed};
};

void TimeManager::Initialize() {
    // Set before Resume, whose events would otherwise reach listeners with the old speed.
    _gameSpeed = 1;
    Resume();
}

void TimeManager::Pause() {
    _time = 0;
    EventsProxy::FireOnGamePause();
    EventsProxy::FireOnGameSpeedChange();
}

void TimeManager::Resume() {
    _time = 1;
    EventsProxy::FireOnGameResume();
    EventsProxy::FireOnGameSpeedChange();
}

void TimeManager::SpeedUp() {
    _gameSpeed = 2;
    EventsProxy::FireOnGameSpeedChange();
}

void TimeManager::SpeedDown() {
    _gameSpeed = 1;
    EventsProxy::FireOnGameSpeedChange();
}

}  // namespace services
