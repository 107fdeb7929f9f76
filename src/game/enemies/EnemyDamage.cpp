/*
 * Turns hits into lost health, lasting effects and finally the enemy's end. GetDamage lowers the
 * health, applies the bullet's effect and calls DestroyMe once nothing is left. Fire and freeze
 * each run as one routine that counts down a timer, which a further hit refills. Burning comes
 * back through GetDamage, so it can kill like any other hit.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/board/BorderManager.h"
#include "game/effects/ParticleManager.h"
#include "game/effects/TextPopupController.h"
#include "game/enemies/EnemiesList.h"
#include "game/enemies/Enemy.h"
#include "game/flow/Constants.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/sound/Sounds.h"

namespace game {
namespace {

// Divides the initial speed: 5 becomes 2.
constexpr float FreezeSlowdown = 2.5f;

ParticleType SpikeDeathOf(EnemyType type) {
    switch (type) {
        case EnemyType::Soldier1: return ParticleType::EnemyDeathOnSpike1;
        case EnemyType::Soldier2: return ParticleType::EnemyDeathOnSpike2;
        case EnemyType::Soldier3: return ParticleType::EnemyDeathOnSpike3;
        case EnemyType::Soldier4: return ParticleType::EnemyDeathOnSpike4;
        case EnemyType::Soldier5: return ParticleType::EnemyDeathOnSpike5;
        default: return ParticleType::EnemyDeathOnSpike0;
    }
}

}  // namespace

float Enemy::SizeOf(EnemyType type) {
    switch (type) {
        case EnemyType::Soldier1: return 1.3f;
        case EnemyType::Soldier2: return 1.5f;
        case EnemyType::Soldier3: return 2;
        case EnemyType::Soldier4: return 2.3f;
        default: return 1;
    }
}

void Enemy::GetDamage(float value, BulletType bulletType, bool isSpike) {
    // A dead enemy takes no more hits, so its death effects are not repeated.
    if (_isGone || Health <= 0) return;
    if (Health == FullHealth) ShowHealthBar();
    Sounds::Play(SoundTypes::EnemyGetDMG, VolumeLevels::RandomPitch);
    Health -= value;
    if (_healthBarIMG) _healthBarIMG->fillAmount = Health / FullHealth;
    // Comes before the death check, so a killing poison hit has already set `isPoisoned` when
    // DestroyMe reads it.
    ApplyStatus(bulletType);

    if (Health > 0) return;
    if (isSpike) ParticleManager::Play(SpikeDeathOf(_type), Position() + Up * 1.2f);
    DestroyMe(true);
}

void Enemy::ShowHealthBar() {
    for (const Ref<Image>& image : {_healthBarIMG, _healthBarBg}) {
        if (image) tween::Fade(image, 1, 0.2f);
    }
}

void Enemy::ShowDamage(float damageValue) {
    TextPopupController::Instance->ShowPopupWithoutAnimation(PopupType::Damage, _healthBarIMG->GetObject().Position(),
                                                             fmt::format("-{}", damageValue * 10));
}

void Enemy::ApplyStatus(BulletType bulletType) {
    switch (bulletType) {
        case BulletType::usual: break;
        case BulletType::poison: PoisonEffect(); break;
        case BulletType::freeze:
            // Set, not added: a second hit restarts the full time, and the running routine picks
            // it up.
            freezeTimer = Constants::FreezeTime;
            if (!_freeze.IsRunning()) FreezeEffect();
            break;
        case BulletType::fire:
            fireTimer = Constants::FireTime;
            if (!_burn.IsRunning()) FireEffect();
            break;
    }
}

void Enemy::FireEffect() {
    _burn = StartRoutine(FireTimer(
        ParticleManager::PlayGridEffects(ParticleType::FireEffect, Position(), GetObject(), Vec3(SizeOf(_type)))));
}

Routine Enemy::FireTimer(Ref<Object> flames) {
    while (fireTimer > 0) {
        // Hurts first and waits afterwards. With a time of 3 and a rate of 1, it would hurt at 0,
        // 1 and 2 seconds, and the flames would go at 3. The usual bullet type keeps the burn from
        // refilling its own timer.
        GetDamage(Constants::FireDamage, BulletType::usual, false);
        fireTimer -= Constants::FireFireRate;
        co_await Seconds(Constants::FireFireRate);
    }
    if (flames) flames->Destroy();
}

void Enemy::FreezeEffect() {
    SetMaterial(_freezeMaterial);
    _freeze = StartRoutine(FreezeTimer());
}

Routine Enemy::FreezeTimer() {
    SetCurrentSpeed(_initialSpeed / FreezeSlowdown);
    // Counts whole steps, so a time of 2.5 would freeze for three seconds.
    while (freezeTimer > 0) {
        freezeTimer -= 1;
        co_await Seconds(1);
    }
    SetCurrentSpeed(_initialSpeed);
    SetMaterial(_defaultMaterial);
}

void Enemy::PoisonEffect() {
    isPoisoned = true;
    LeavePuddle();
}

void Enemy::LeavePuddle() {
    BorderManager::Instance->poisonSplash.Instantiate({.position = Position(), .rotation = NoRotation});
}

void Enemy::DestroyMe(bool isShot) {
    // Reads and sets the flag in one go, so a second call, even one made by a listener below, does
    // nothing.
    if (std::exchange(_isGone, true)) return;
    // Both lists drop the enemy before the events fire, so listeners no longer find it there.
    EnemiesList::Remove(this);
    std::erase(EnemySpawner::enemies, Ref<Enemy>(this));
    EventsManager::FireOnEnemyDeadInPath(Position(), pathIndex);
    // An enemy that ends with health left leaves no puddle here, even if poisoned.
    if (isPoisoned && Health <= 0) LeavePuddle();
    ParticleManager::Play(ParticleType::EnemyDeath, Position() + Up * 1.5f);
    _onDestroyMe.Invoke();

    ++EnemySpawner::Instance->killedEnemyCountOnWave;
    if (isShot) ++EnemySpawner::Instance->shot;
    GetObject().Destroy();
}

}  // namespace game
