/*
 * Adds up unscaled time and redraws the card until `seconds` is reached, then ends it as watched.
 */
#include "services/local/VideoCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace services {

void VideoCard::Update() {
    _elapsed += Time::UnscaledDelta();
    if (_elapsed >= seconds) return End(true);
    Show();
}

void VideoCard::Show() {
    // Rounded up: of 3 seconds, 0.5 elapsed shows 3 and 2.5 shows 1.
    countdown->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(seconds - _elapsed)));
    progress->fillAmount = _elapsed / seconds;
    rays->SetLocalEuler({0, 0, -20 * _elapsed});
    float phase = 2 * Pi * _elapsed;
    for (const Ref<Object>& dancer : dancers) {
        dancer->SetLocalScale(1 + 0.06f * std::sin(phase));
        dancer->SetLocalEuler({0, 0, 6 * std::sin(phase / 2)});
        phase -= 1.2f;
    }
}

void VideoCard::End(bool watched) {
    // The object may outlast `Destroy` for a while, so a later close must not invoke `OnEnded`
    // again.
    if (GetObject().IsDestroyPending()) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
    OnEnded.Invoke(watched);
}

}  // namespace services
