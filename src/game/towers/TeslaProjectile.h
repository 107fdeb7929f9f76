#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

namespace game {

class IDamageableEnemy;
class TeslaModule;
class TeslaParticle;

/// One shot of a tesla coil: lightning that jumps from each enemy to the nearest one not yet struck, on game time.
/// Only its own tweens keep it alive, so it runs to its end even when the coil is gone.
class TeslaProjectile : public std::enable_shared_from_this<TeslaProjectile> {
public:
    // Keys in the `TeslaParticlePool`.
    static constexpr int LineIndex = 0;
    static constexpr int HitIndex = 1;

    TeslaProjectile(TeslaModule& parent, BulletType bulletType);

    void StartAttack(Ref<IDamageableEnemy> enemy);

private:
    /// The coil's attack speed now, or the last one it had.
    float Speed();
    void Attack(Ref<IDamageableEnemy> target, float timeBeforeHidingLine,
                const std::function<void()>& onGoingToNext = {});
    void Follow(Ref<IDamageableEnemy> target, TeslaParticle& beam);
    void Arrive(Ref<IDamageableEnemy> target, Ref<TeslaParticle> beam, float timeBeforeHidingLine,
                const std::function<void()>& onGoingToNext);
    void AttackNearest();
    void HitEnemy(float timeBeforeHidingLine, Ref<IDamageableEnemy> enemy, Ref<TeslaParticle> beam);
    /// Calls `action` after that many game seconds at attack speed 1.
    void After(float seconds, std::function<void()> action);

    float Damage;
    int ChainAttackCount;
    float ChainAttackRange;
    float ChainAttackDelay;
    BulletType _bulletType;
    Ref<TeslaModule> _parent;
    float _speed;
    Vec3 _fromPoint;
    Vec3 _lastPoint{0};       ///< The target's head, as last seen.
    Vec3 _lastPivotPoint{0};  ///< Its feet.
    std::vector<Ref<IDamageableEnemy>> _attackedEnemies;
    std::vector<Ref<IDamageableEnemy>> _nearest;
};

}  // namespace game
