#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// Something for towers to practise on: an enemy that shuttles between two points instead of walking a route.
/// Its `Health` is whatever the scene gives it, and a wave does not end while it lives.
class DummyTarget : public Enemy {
public:
    Ref<Object> From;
    Ref<Object> To;
    float Duration = 1;  ///< Seconds for one way.
    float Delay = 0.2f;  ///< Seconds of rest at each end.

private:
    void OnCreate() override { Register(); }
    void Start() override { MoveTo(); }
    void Update() override {}
    void LateUpdate() override {}
    void MoveTo();
    void MoveFrom();
};

}  // namespace game
