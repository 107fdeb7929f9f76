/*
 * Carries one shell from launch to blast. `Initialize` stores the settings and starts two separate
 * timers, the arc and a delayed call. The call runs `Explode`, which damages the enemies in range,
 * passes the fire settings to a new burning area and destroys the shell.
 */
#include "game/towers/MortarBullet.h"

#include "engine/tween/Motion.h"
#include "game/enemies/Enemy.h"
#include "game/levels/EnemySpawner.h"
#include "game/towers/MortarExplosionArea.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

constexpr float ArcHeight = 12;
constexpr float FuseTime = 0.15f;

}  // namespace

void MortarBullet::Initialize(Vec3 aim, Vec3 attackPoint, float range, float damage, float fireAreaCoolDown,
                              float fireAreaLifeTime, float fireAreaDamage, float fireAreaRange,
                              float projectileDuration, BulletType bulletType) {
    GetObject().SetPosition(attackPoint);
    _aimPoint = aim;
    explosionRange = range;
    _damage = damage;
    _fireAreaCoolDown = fireAreaCoolDown;
    _fireAreaLifeTime = fireAreaLifeTime;
    _fireAreaDamage = fireAreaDamage;
    _fireAreaRange = fireAreaRange;
    _bulletType = bulletType;

    tween::Jump(tween::PositionOf(GetObject()), _aimPoint, ArcHeight, 1, projectileDuration).SetEase(_curve);
    // The delay counts from launch, not from landing: a flight of 0.4 gives 0.4 + 0.15 = 0.55 on
    // the unscaled clock.
    tween::DelayedCall(
        this, projectileDuration + FuseTime, [this] { Explode(); }, Clock::Unscaled);
}

void MortarBullet::Explode() {
    // Measured from where the shell is now, while the fire goes to the stored aim point.
    for (const Ref<Enemy>& enemy : EnemySpawner::GetEnemiesFromDistance(GetObject().Position(), explosionRange)) {
        enemy->GetDamage(_damage, _bulletType, false);
    }
    Sounds::Play(SoundTypes::MortarExplosion, VolumeLevels::Loud);
    _explosionArea.Instantiate({.position = _aimPoint})
        ->Initialize(_fireAreaLifeTime, _fireAreaRange, _fireAreaCoolDown, _fireAreaDamage);
    GetObject().Destroy();
}

}  // namespace game
