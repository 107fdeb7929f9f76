#pragma once

#include "services/Prelude.h"
#include "services/suite/AdditionalData.h"

namespace services {

/// What the game needs of a publisher's services suite. Game code reaches it through `PelkoCore`, `PelkoAnalytics` and
/// `PelkoAds`; while there is none, reports are dropped and videos are refused.
class ISuite {
public:
    struct VideoRequest {
        std::string placement;
        std::function<void()> onRewarded;
        std::function<void()> onClosed;
        std::optional<AdditionalData> reward;
        AdditionalData additionalData;
    };

    static inline Ref<ISuite> Current;

    virtual ~ISuite() = default;
    /// An implementation invokes `PelkoCore::OnInitialized` when this turns true.
    virtual bool IsInitialized() const = 0;
    virtual void Report(const std::string& event, const nlohmann::json& fields) = 0;
    /// After true, and never before returning: `onRewarded` if the reward is earned, then `onClosed`.
    /// After false: neither.
    virtual bool TryShowRewarded(VideoRequest request) = 0;
};

}  // namespace services
