#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// The burning ground that a shell leaves. It hurts the enemies on it at intervals, fades, and destroys itself.
/// Its model has a radius of 1, and its times are game seconds.
class MortarExplosionArea : public Component {
public:
    std::vector<Ref<ParticleSystem>> GroundParticles;
    float _fadeDuration = 0.4f;

    void Initialize(float lifeTime, float range, float cooldown, float damage);

private:
    void Update() override;
    void FollowGameSpeed();

    float _lifeTime = 0;    ///< Including the fade.
    float _attackTime = 0;  ///< The part of it that hurts.
    float _range = 0;
    float _coolDown = 0;
    float _damage = 0;
    float _timerCoolDown = 0;
    float _timerLifeTime = 0;
};

}  // namespace game
