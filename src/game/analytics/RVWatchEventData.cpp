/*
 * Adds up rewards from four events in one static count and passes each increase on through its own
 * `OnRVWatched`. The count belongs to the file, not to the component, so a new instance carries on
 * from it.
 */
#include "game/analytics/RVWatchEventData.h"

#include "engine/core/StaticReset.h"
#include "game/analytics/PelkoEvents.h"
#include "game/flow/EventsManager.h"

namespace game {
namespace {

int rvCount = 0;
const StaticReset reset(rvCount);

}  // namespace

void RVWatchEventData::OnCreate() {
    Instance = this;
    RInstance = this;
}

void RVWatchEventData::Start() {
    EventsManager::OnX2Rewards.Add(this, &RVWatchEventData::IncreaseCount);
    EventsManager::OnSpeedX2Obtained.Add(this, &RVWatchEventData::IncreaseCount);
    EventsManager::OnBoosterIncreased.Add(this, &RVWatchEventData::IncreaseCount);
    // `PelkoEvents` sets its `Instance` in `OnCreate`, so it must have been created before this
    // runs.
    PelkoEvents::Instance->OnRVWatched.Add(this, &RVWatchEventData::IncreaseCount);
}

int RVWatchEventData::RVCount() {
    return rvCount;
}

void RVWatchEventData::IncreaseCount() {
    ++rvCount;
    // Raised after the increment, so that listeners read the new count.
    OnRVWatched.Invoke();
}

}  // namespace game
