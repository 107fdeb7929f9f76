/*
 * Runs the castle's hearts, its three models and its fall. Damage enters through the static
 * `GetDamage`, which passes it to `TakeHit`, and the last heart leads to `Fall`. A revive goes
 * through `FillHealth`, which restores hearts and model together, since `SetHealth` touches only
 * the hearts and the bar.
 */
#include "game/levels/Castle.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/effects/ParticleManager.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {

void Castle::OnCreate() {
    Instance = this;
    SetHealth(FullHearts);
    EventsManager::OnReviveBtn.Add(this, &Castle::FillHealth);
}

void Castle::SetHealth(int health) {
    _health = health;
    // Only the bar is clamped: -2 hearts show as empty and a bonus level's count as full, while
    // `_health` keeps the real number.
    _healthBar->fillAmount = Clamp01(static_cast<float>(health) / FullHearts);
}

void Castle::GetDamage(int damage) {
    // A fallen castle takes no more hits, so `Fall` cannot run again until a revive refills the
    // hearts.
    if (Instance->_health > 0 && !EnemySpawner::Instance->IsLevelWon()) Instance->TakeHit(damage);
}

void Castle::TakeHit(int damage) {
    ParticleManager::Play(ParticleType::CastleGetDamage, _damageParticlePoint->Position());
    EventsManager::FireOnGetDamage();
    Sounds::Play(SoundTypes::CastleGetDMG, VolumeLevels::RandomPitch);
    SetHealth(_health - damage);
    // The damaged model appears at 5 hearts of 10. It is set before the fall, which swaps it for
    // the ruin.
    if (_health <= FullHearts / 2) {
        castleModel->SetActive(false);
        halfDestroyedCastle->SetActive(true);
    }
    if (_health <= 0) Fall();
}

void Castle::Fall() {
    ParticleManager::Play(ParticleType::CastleDestroy, GetObject().Position());
    // Losing the castle in a bonus wave counts as a win, so neither the ruin nor the pause
    // follows.
    if (EnemySpawner::IsBonusWave()) return EventsManager::FireOnWin();

    destroyedCastle->SetActive(true);
    halfDestroyedCastle->SetActive(false);
    TimeManager::Pause();
    EventsManager::FireOnLose();
}

void Castle::FillHealth() {
    Castle& castle = *Instance;
    castle.destroyedCastle->SetActive(false);
    castle.halfDestroyedCastle->SetActive(false);
    castle.castleModel->SetActive(true);
    castle.SetHealth(FullHearts);
    // A hit of 0 plays the damage effects and fires the event without costing a heart. It has to
    // follow the refill, because an empty castle ignores hits.
    GetDamage(0);
    castle.particle->SetActive(false);
    // The unscaled clock lets the particle return even while game time is paused.
    tween::DelayedCall(
        castle, 0.22f, [&castle] { castle.particle->SetActive(true); }, Clock::Unscaled);
}

void Castle::SetPosition(Vec3 pos) {
    if (Instance) return Instance->_castle->SetPosition(pos);
    // Tries again every 0.1 seconds until a castle exists. The world owns the call, as there is no
    // castle to own it.
    tween::DelayedCall(
        World::Current(), 0.1f, [pos] { SetPosition(pos); }, Clock::Unscaled);
}

void Castle::BonusLevel() {
    SetHealth(100'000'000);
    _healthBar->GetObject().Parent()->SetActive(false);
}

}  // namespace game
