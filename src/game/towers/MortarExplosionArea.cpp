/*
 * Runs a patch of fire that hurts enemies on a cooldown and then removes itself. `Update` advances
 * two timers by game time, one for the whole life and one since the last hit, and the particles
 * take the same game speed through an event.
 */
#include "game/towers/MortarExplosionArea.h"

#include "engine/particles/ParticleSystem.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/time/TimeManager.h"

namespace game {

void MortarExplosionArea::Initialize(float lifeTime, float range, float cooldown, float damage) {
    _attackTime = lifeTime;
    _lifeTime = _fadeDuration + lifeTime;
    _range = range;
    _coolDown = cooldown;
    _damage = damage;
    GetObject().SetLocalScale(range);
    for (const Ref<ParticleSystem>& particles : GroundParticles) {
        particles->Stop();
        particles->duration = lifeTime + 1;
        particles->lifetime = _lifeTime;
        particles->Play();
    }
    FollowGameSpeed();
    EventsManager::OnGameSpeedChanges.Add(this, &MortarExplosionArea::FollowGameSpeed);
}

void MortarExplosionArea::FollowGameSpeed() {
    for (const Ref<ParticleSystem>& particles : GroundParticles) particles->simulationSpeed = TimeManager::Time();
}

void MortarExplosionArea::Update() {
    const float delta = Time::Delta() * TimeManager::Time();
    _timerLifeTime += delta;
    _timerCoolDown += delta;
    // The second test matters when the cooldown outlasts the life: with 5 and 3.4, removal is
    // still reached at 3.4.
    if (_timerCoolDown < _coolDown && _timerCoolDown < _lifeTime) return;
    if (_lifeTime <= _timerLifeTime) {
        EventsManager::OnGameSpeedChanges.RemoveOwner(this);
        GetObject().Destroy();
        return;
    }
    // With a cooldown of 1 and an attack time of 3, hits fall near 1 and 2; the one due at 3 is
    // refused because the fade has begun.
    if (_timerCoolDown < _coolDown || _timerLifeTime >= _attackTime) return;

    for (const Ref<Enemy>& enemy : EnemySpawner::GetEnemiesFromDistance(GetObject().Position(), _range)) {
        enemy->GetDamage(_damage, BulletType::usual, false);
    }
    _timerCoolDown = 0;
}

}  // namespace game
