#pragma once

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

namespace game {

class MortarExplosionArea;

/// A mortar's shell. It flies in a high arc to a fixed point, blasts every enemy near it and leaves the ground burning.
class MortarBullet : public Component {
public:
    Curve _curve;  ///< Eases the whole flight.
    Template<MortarExplosionArea> _explosionArea;

    /// Launches it. `projectileDuration` is on the engine clock.
    void Initialize(Vec3 aim, Vec3 attackPoint, float range, float damage, float fireAreaCoolDown,
                    float fireAreaLifeTime, float fireAreaDamage, float fireAreaRange, float projectileDuration,
                    BulletType bulletType);

private:
    void Explode();

    Vec3 _aimPoint{0};
    float explosionRange = 0;
    float _damage = 0;
    float _fireAreaCoolDown = 0;
    float _fireAreaLifeTime = 0;
    float _fireAreaDamage = 0;
    float _fireAreaRange = 0;
    BulletType _bulletType = BulletType::usual;
};

}  // namespace game
