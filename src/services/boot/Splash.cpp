/*
 * Animates the title picture on unscaled time, so that it moves even while the game's time is
 * stopped. OnCreate notes the count of scene loads and lets the object outlive its scene; once
 * Update sees another count, it holds, fades and destroys the object.
 */
#include "services/boot/Splash.h"

#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace services {
namespace {

constexpr float HoldSeconds = 0.3f;
constexpr float FadeSeconds = 0.2f;
constexpr float RayDegreesPerSecond = 6;
constexpr float HopHeight = 36;

}  // namespace

void Splash::OnCreate() {
    _scene = scenes::LoadCount();
    GetObject().KeepAcrossScenes();
}

void Splash::Update() {
    const auto now = static_cast<float>(Time::UnscaledNow());
    rays->SetLocalEuler({0, 0, now * RayDegreesPerSecond});
    for (std::size_t i = 0; i < hoppers.size(); ++i) {
        // Each hopper trails the one before by 0.8 radians, and cutting off the negative half of
        // the sine lets it rest between hops.
        const float lift = std::max(0.0f, std::sin(now * 6 - static_cast<float>(i) * 0.8f));
        hoppers[i]->Get<RectTransform>()->SetAnchoredPosition({0, lift * HopHeight});
    }

    if (scenes::LoadCount() == _scene) return;
    _outstayed += Time::UnscaledDelta();
    // After 0.4 seconds, (0.4 - 0.3) / 0.2 gives an alpha of one half. The clamp makes the end
    // exactly 0, which the test below needs.
    group->alpha = 1 - std::clamp((_outstayed - HoldSeconds) / FadeSeconds, 0.0f, 1.0f);
    if (group->alpha == 0) GetObject().Destroy();
}

}  // namespace services
