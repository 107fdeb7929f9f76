/*
 * Turns the animator clip event named by `ShotEvent` into `_onAttack`, and ignores other clip
 * events.
 */
#include "game/towers/AttackHandler.h"

#include "engine/animation/Animator.h"

namespace game {

void AttackHandler::OnCreate() {
    GetObject().Get<Animator>()->OnClipEvent.Add(this, [this](const std::string& name) {
        if (name == ShotEvent) Attack();
    });
}

}  // namespace game
