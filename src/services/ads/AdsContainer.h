#pragma once

#include "services/Prelude.h"
#include "services/suite/AdditionalData.h"

namespace services {

/// The one way to ask for a rewarded video. It stops the engine clock while the video is on screen, and flashes a
/// loading icon when there is none. The reward is the caller's business.
class AdsContainer : public Component {
public:
    using Action = std::function<void()>;

    struct MissionData {
        std::string mission_type;
        std::string mission_name;
        int mission_id = 0;
        int mission_attempt = 0;
        int step_count = 0;
        std::string step_name;
    };

    static inline Ref<AdsContainer> Instance;

    Ref<Object> loading;

    /// True when a video is being shown: `onStarted` has then run, `onSucceed` follows if the reward is earned, and
    /// `onClosed` comes last. After false none of them ever runs. Each may be empty, and is skipped once `owner` is
    /// gone.
    bool ShowRewarded(Owner owner, const std::string& placementName, Action onSucceed, Action onClosed,
                      const AdditionalData& additionalData, const Action& onStarted = {});
    /// The payload for a request: the level, the attempt and the wave of this moment.
    static AdditionalData GetRvData();

private:
    void OnCreate() override { Instance = this; }
    void FlashLoading();
    void RemoveLoading();
};

}  // namespace services
