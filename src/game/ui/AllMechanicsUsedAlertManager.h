#pragma once

#include "services/Prelude.h"

namespace game {

/// Praises the player, briefly, when the maze comes to use every special cell of the level.
class AllMechanicsUsedAlertManager : public Component {
public:
    Ref<Animator> AllMechanics;

    void Changed();
    static bool IsAllMechanicsUsed();

private:
    void Start() override;
    void Hide();

    bool _alreadyShown = false;  ///< Until a mechanic drops out of use.
    Tween _hideTween;
};

}  // namespace game
