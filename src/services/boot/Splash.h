#pragma once

#include "services/Prelude.h"

namespace services {

/// The title picture of the boot and loading scenes. It stays for a moment over the scene that follows and fades away,
/// so that a quick boot is no flicker. It never catches the finger.
class Splash : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Object> rays;
    std::vector<Ref<Object>> hoppers;  ///< They hop in turn, to show that the game is waiting.

private:
    void OnCreate() override;
    void Update() override;

    int _scene = 0;
    float _outstayed = 0;  ///< Seconds since its scene was left.
};

}  // namespace services
