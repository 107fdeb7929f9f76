#pragma once

#include "services/local/EventLog.h"
#include "services/suite/ISuite.h"

namespace services {

class VideoCard;

/// A publisher's suite that never leaves the machine: a video is a countdown card, and reports go to "analytics.jsonl"
/// in the save folder. The first one outlives scene loads and later ones remove themselves.
class LocalSuite : public Component, public ISuite {
public:
    /// How a real suite may let the game down.
    struct Conditions {
        bool absent = false;         ///< It never starts. Counts when it is created.
        float readyAfter = 0;        ///< Unscaled seconds from its creation.
        bool refusesVideos = false;  ///< May change at any time.
    };

    /// For tests to set once the world exists.
    static Conditions conditions;

    Template<VideoCard> videoCard;

    bool IsInitialized() const override { return _ready; }
    void Report(const std::string& event, const nlohmann::json& fields) override;
    /// Refuses before it is ready, and while a video is on screen.
    bool TryShowRewarded(VideoRequest request) override;

private:
    void OnCreate() override;
    Routine BecomeReady();
    void EndVideo(const VideoRequest& request, bool watched);

    EventLog _log{"analytics.jsonl"};
    bool _ready = false;
    bool _showingVideo = false;
};

}  // namespace services
