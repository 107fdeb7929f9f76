#pragma once

#include "services/Prelude.h"

namespace services {

/// Tells the attribution service of every counted video and every level won in this scene.
class AdjustEventsManager : public Component {
public:
    static inline Ref<AdjustEventsManager> Instance;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
};

}  // namespace services
