#pragma once

#include "services/suite/ISuite.h"

namespace services {

/// The rewarded videos of the publisher's suite. Game code asks `AdsContainer`.
class PelkoAds {
public:
    /// True when a video is being shown.
    static bool TryShowRewarded(ISuite::VideoRequest request) {
        return ISuite::Current && ISuite::Current->TryShowRewarded(std::move(request));
    }
};

}  // namespace services
