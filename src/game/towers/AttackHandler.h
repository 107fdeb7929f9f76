#pragma once

#include "services/Prelude.h"

namespace game {

class Cannon;

/// Sits beside the animator of a tower or an enemy cannon, and passes on the shot event of its attack clip.
class AttackHandler : public Component {
public:
    static constexpr const char* ShotEvent = "Attack";

    Event<> _onAttack;

    void Attack() const { _onAttack.Invoke(); }
    void FireAnim() const {}

private:
    void OnCreate() override;
};

class CannonAttackHandler : public AttackHandler {
public:
    Ref<Cannon> cannon;
};

class MortarAttackHandler : public AttackHandler {};

}  // namespace game
