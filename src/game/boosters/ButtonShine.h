#pragma once

#include "game/boosters/ShineSweep.h"

namespace game {

/// Lets a button gleam now and then, unless its overlay says that it is off.
class ButtonShine : public Component {
public:
    std::shared_ptr<Material> shineMat;
    Ref<Object> offBooster;  ///< Optional.

private:
    void Start() override { _shine.Start(shineMat); }

    void Update() override {
        if (!shineMat) return;
        if (offBooster && offBooster->IsActiveSelf()) {
            _shine.Rest();
        } else {
            _shine.BeginIfDue();
        }
    }

    ShineSweep _shine;
};

}  // namespace game
