/*
 * Requests rewarded videos, holds the engine clock while one is shown, and flashes an icon when
 * there is none. The caller's callbacks are wrapped so that the reward and close ones check that
 * their owner is alive. The mission payload is built separately, from the player's present place
 * in the game.
 */
#include "services/ads/AdsContainer.h"

#include <nlohmann/json.hpp>

#include "engine/tween/Motion.h"
#include "services/ads/DataCollectorHelper.h"
#include "services/suite/PelkoAds.h"

namespace services {

// The field names become the JSON keys, so renaming a field changes the payload.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdsContainer::MissionData, mission_type, mission_name, mission_id, mission_attempt,
                                   step_count, step_name)

namespace {

constexpr float IconScaleSeconds = 0.2f;
constexpr float IconShownSeconds = 2;

}  // namespace

bool AdsContainer::ShowRewarded(Owner owner, const std::string& placementName, Action onSucceed, Action onClosed,
                                const AdditionalData& additionalData, const Action& onStarted) {
    // Must be read before the clock is stopped below, or closing the video could not tell a game
    // that was already paused.
    const bool wasPausedBefore = Time::Scale() == 0;
    const bool shown = PelkoAds::TryShowRewarded({
        .placement = placementName,
        .onRewarded =
            [owner, onSucceed = std::move(onSucceed)] {
                if (onSucceed && owner.IsAlive()) onSucceed();
            },
        .onClosed =
            [owner, wasPausedBefore, onClosed = std::move(onClosed)] {
                // The clock is restored before the caller's callback, and even when the owner is
                // gone.
                if (!wasPausedBefore) Time::SetScale(1);
                if (onClosed && owner.IsAlive()) onClosed();
            },
        .additionalData = additionalData,
    });
    if (!shown) {
        log::Error("ads in not ready");
        FlashLoading();
        return false;
    }
    // Reached only once a video is accepted, so a refused request leaves the clock alone.
    Time::SetScale(0);
    if (onStarted) onStarted();
    RemoveLoading();
    return true;
}

void AdsContainer::FlashLoading() {
    // Ends an earlier flash first, so that its delayed shrinking does not hide the new icon.
    RemoveLoading();
    loading->SetActive(true);
    tween::Scale(loading, 1, IconScaleSeconds);
    tween::Scale(loading, 0, IconScaleSeconds).SetDelay(IconShownSeconds);
}

void AdsContainer::RemoveLoading() {
    tween::Kill(loading);
    loading->SetLocalScale(0);
    loading->SetActive(false);
}

AdditionalData AdsContainer::GetRvData() {
    const int wave = DataCollectorHelper::GetWave();
    const int level = DataCollectorHelper::GetLevel();
    // Level 3 at wave 2 gives "main_3" and "wave_2".
    const MissionData mission{
        .mission_type = "main",
        .mission_name = fmt::format("main_{}", level),
        .mission_id = level,
        .mission_attempt = DataCollectorHelper::GetAttemptOfLevel(level),
        .step_count = wave,
        .step_name = fmt::format("wave_{}", wave),
    };
    return AdditionalData().Set("mission_data", mission);
}

}  // namespace services
