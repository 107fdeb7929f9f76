#pragma once

#include "services/bridge/IRVWatchEventData.h"

namespace game {

/// Counts the rewards had for videos in this run of the app: a doubled win, double speed, a revive, a locked figure
/// and a booster refill, the last even when coins paid for it.
class RVWatchEventData : public Component, public IRVWatchEventData {
public:
    static inline Ref<RVWatchEventData> Instance;

    static int RVCount();
    int RVsCount() const override { return RVCount(); }
    void IncreaseCount();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace game
