/*
 * Runs one video at a time and logs reports. Once `BecomeReady` has set the flag,
 * `TryShowRewarded` can put up a card, whose end leads to `EndVideo`: that logs the outcome, gives
 * the reward if the video was watched, then calls the close. `_showingVideo` is set for that span
 * and turns further requests down.
 */
#include "services/local/LocalSuite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "services/local/VideoCard.h"
#include "services/suite/PelkoCore.h"

namespace services {

LocalSuite::Conditions LocalSuite::conditions;

namespace {

const StaticReset reset(LocalSuite::conditions);

}  // namespace

void LocalSuite::OnCreate() {
    if (Current || conditions.absent) {
        GetObject().Destroy();
        return;
    }
    Current = this;
    GetObject().KeepAcrossScenes();
    StartRoutine(BecomeReady());
}

Routine LocalSuite::BecomeReady() {
    if (conditions.readyAfter > 0) co_await UnscaledSeconds(conditions.readyAfter);
    // Set before the event, so that its handlers can already show a video.
    _ready = true;
    PelkoCore::OnInitialized.Invoke();
}

void LocalSuite::Report(const std::string& event, const nlohmann::json& fields) {
    _log.Append(event, fields);
}

bool LocalSuite::TryShowRewarded(VideoRequest request) {
    if (!_ready || _showingVideo || conditions.refusesVideos) return false;
    const Ref<VideoCard> card = videoCard.Instantiate();
    card->GetObject().KeepAcrossScenes();
    card->OnEnded.Add(this, [this, request = std::move(request)](bool watched) { EndVideo(request, watched); });
    _showingVideo = true;
    return true;
}

void LocalSuite::EndVideo(const VideoRequest& request, bool watched) {
    // Cleared first, so that the reward or the close may ask for another video.
    _showingVideo = false;
    Report("RewardedVideo",
           {{"placement", request.placement}, {"watched", watched}, {"additionalData", request.additionalData}});
    // A reward that fails must not keep the close from running: that is what restarts the clock.
    if (watched && request.onRewarded) Guarded({"reward of a video"}, request.onRewarded);
    if (request.onClosed) request.onClosed();
}

}  // namespace services
