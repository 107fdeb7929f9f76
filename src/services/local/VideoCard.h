#pragma once

#include "services/Prelude.h"

namespace services {

/// The local suite's stand-in for a rewarded video: a full-screen card that counts down on unscaled time, and removes
/// itself when the time is up or the player closes it.
class VideoCard : public Component {
public:
    float seconds = 3;
    Ref<Label> countdown;
    Ref<Image> progress;
    Ref<Object> rays;                  ///< Turns slowly.
    std::vector<Ref<Object>> dancers;  ///< Sway and pulse, one after another.
    /// Once, with whether it was watched to the end.
    Callback<bool> OnEnded;

    void Close() { End(false); }

private:
    void OnCreate() override { Show(); }
    void Update() override;
    void Show();
    void End(bool watched);

    float _elapsed = 0;
};

}  // namespace services
