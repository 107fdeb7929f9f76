/*
 * Turns two game events, a watched rewarded video and a won level, into attribution events whose
 * names end in a number. Start subscribes one free function to each, and both send through Track.
 */
#include "services/attribution/AdjustEventsManager.h"

#include "services/attribution/IAttribution.h"
#include "services/bridge/EventsProxy.h"
#include "services/bridge/IGameManager.h"
#include "services/bridge/IRVWatchEventData.h"

namespace services {
namespace {

void Track(const std::string& token) {
    if (IAttribution::Current) IAttribution::Current->TrackEvent(token);
}

void ReportRVWatched() {
    // The count is read when the event fires: a count of 3 gives watch_rewarded_3.
    Track(fmt::format("watch_rewarded_{}", IRVWatchEventData::RInstance->RVsCount()));
}

void ReportLevelComplete() {
    log::Message("Fired Adjust level_complete event");
    Track(fmt::format("level_complete_{}", IGameManager::GInstance->CurrentLevel()));
}

}  // namespace

void AdjustEventsManager::Start() {
    IRVWatchEventData::RInstance->OnRVWatched.Add(this, &ReportRVWatched);
    EventsProxy::OnWin()->Add(this, &ReportLevelComplete);
}

}  // namespace services
