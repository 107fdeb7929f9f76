/*
 * Explodes when a soldier touches it and hurts the enemies in range through their GetDamage. The
 * collider doubles as the armed flag: the blast switches it off, and a wave's end or a revive
 * switches it on again.
 */
#include "game/enemies/Mine.h"

#include "engine/physics/Collider.h"
#include "game/effects/ParticleManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/Sounds.h"

namespace game {

void Mine::OnCreate() {
    collider = GetObject().Get<Collider>();
}

void Mine::Start() {
    EventsManager::OnWaveEnd.Add(this, &Mine::ShoMine);
    EventsManager::OnReviveBtn.Add(this, &Mine::ShoMine);
}

// The name prefix decides who sets the mine off; who is hurt comes from the spawner's distance
// query.
void Mine::OnTriggerEnter(Collider& other) {
    // Two enemies may step on it in the same step.
    if (!collider->IsEnabled() || !other.GetObject().name.starts_with("Soldier")) return;

    const Vec3 position = GetObject().Position();
    for (const Ref<Enemy>& enemy : EnemySpawner::GetEnemiesFromDistance(position, range)) {
        enemy->GetDamage(damage, BulletType::usual, false);
    }
    ParticleManager::Play(ParticleType::MineExplosion, position);
    Sounds::Play(SoundTypes::dynamite, VolumeLevels::Silent);
    HapticManager::PlayHaptic(HapticStrength::Medium);
    SetArmed(false);
}

void Mine::SetArmed(bool armed) {
    collider->SetEnabled(armed);
    GetObject().Child(0).SetActive(armed);
    GetObject().Child(1).SetActive(!armed);
}

}  // namespace game
