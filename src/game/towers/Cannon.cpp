/*
 * Each frame the cannon either follows the aim it holds or looks for the nearest enemy, and the
 * result sets the `Attack` flag of the current level's animator. The bullets leave in `Attack`,
 * which is also where a held aim is checked for range. `_level` picks the animator, muzzles and
 * statistics, while `currentRange` is a working copy that `SetLevel` and `ChangeRange` write.
 * Wave, board, speed and boost events arrive through `EventsManager`.
 */
#include "game/towers/Cannon.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemiesList.h"
#include "game/flow/EventsManager.h"
#include "game/towers/BulletPool.h"
#include "game/towers/TowerRules.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

// The gap between the margins stops an enemy at the edge from being taken and dropped in turn:
// with a range of 5 it is taken up to 5.2 and kept up to 5.5.
constexpr float AimMargin = 0.2f;   // Beyond the range, for taking an aim.
constexpr float ShotMargin = 0.5f;  // Beyond the range, for keeping it.
constexpr float WatchDistance = 100;
constexpr float TurnRate = 10;
constexpr float BoostSpeed = 4;
constexpr float BoostDamage = 0.5f;

}  // namespace

// The lambda reads `currentRange` at each test, so the hint follows later changes of range.
Cannon::Cannon() : _hint(*this, inactiveCannonText, [this](float distance) { return distance < currentRange; }) {}

void Cannon::OnCreate() {
    currentRange = _range.at(_level - 1);
    OnSpeedChange();
    EventsManager::OnGameSpeedChanges.Add(this, &Cannon::OnSpeedChange);
    EventsManager::OnWaveEnd.Add(this, &Cannon::OnPathChange);
    EventsManager::OnWaveStart.Add(this, &Cannon::DelayedIdle);
    EventsManager::OnAddFigureToGrid.Add(this, &Cannon::OnPathChange);
    EventsManager::OnAddFigureToTable.Add(this, &Cannon::OnPathChange);
    EventsManager::OnCannonBoost.Add(this, &Cannon::StartCannonBoost);
    EventsManager::OnStopCannonBoost.Add(this, &Cannon::StopCannonBoost);
}

void Cannon::SetLevel(int level) {
    // This is the plain range, without the factor that `ChangeRange` applies.
    currentRange = _range.at(level - 1);
    _level = level;
    for (const Ref<Object>& visual : _levelVisuals) visual->SetActive(false);
    _levelVisuals.at(level - 1)->SetActive(true);
    // `_level` is already the new one, so the speed and the flag go to the new model's animator.
    OnSpeedChange();
    // The new model's animator knows nothing of a fight in progress.
    SetAnimatorFlag("Attack", _state == CannonState::Attack);
}

void Cannon::SetStats(const CannonStats& cannonStats) {
    _damage = cannonStats.Damage;
    _range = cannonStats.Range;
    _speed = cannonStats.Speed;
}

bool Cannon::CanFire(Vec3 point) const {
    return FlatDistance(GetObject().Position(), point) < currentRange;
}

void Cannon::OnRangeChange() {
    _rangePlane->SetLocalScale(0.2f * currentRange);
}

void Cannon::ReSetMaterialColor() {
    // Each part has a single material, so there are no further slots to visit.
    constexpr std::size_t RefreshedMeshes = 5;
    for (std::size_t i = 0; i < std::min(cannonMeshes.size(), RefreshedMeshes); ++i) {
        if (!cannonMeshes[i] || !cannonMeshes[i]->material) continue;
        Material& material = *cannonMeshes[i]->material;
        const Color color = material.GetColor("_BaseColor");
        material.SetColor("_BaseColor", White);
        material.SetColor("_BaseColor", color);
    }
}

void Cannon::Update() {
    // No query runs while an aim is held, even if another enemy comes nearer.
    if (_aim) return ToAttack();

    // The nearest enemy of all is also the nearest in range, if any is: one query serves for aiming and watching.
    const Ref<IDamageableEnemy> nearest = NearestEnemy(WatchDistance);
    if (nearest && nearest->GetDistanceFromPoint(GetObject().Position()) <= currentRange + AimMargin) {
        SetAim(nearest);
        ToAttack();
    } else {
        ToIdle(nearest);
    }
}

Ref<IDamageableEnemy> Cannon::NearestEnemy(float distance) {
    EnemiesList::GetEnemiesFromPoint(GetObject().Position(), distance, 1, _enemies);
    return _enemies.empty() ? nullptr : _enemies.front();
}

// `_aim` changes only here, which keeps the listener on exactly the enemy that is held.
void Cannon::SetAim(Ref<IDamageableEnemy> enemy) {
    if (_aim) _aim->OnDestroyMeRemoveListener(this, &Cannon::OnAimDestroy);
    _aim = enemy;
    if (_aim) _aim->OnDestroyMeAddListener(this, &Cannon::OnAimDestroy);
}

// Also serves a shot whose aim has gone out of range. With no enemy in reach the aim becomes null,
// and `Update` goes back to searching.
void Cannon::OnAimDestroy() {
    SetAim(NearestEnemy(currentRange + AimMargin));
}

void Cannon::ToAttack() {
    TurnTowards(_aim->Position());
    SetState(CannonState::Attack);
}

void Cannon::ToIdle(Ref<IDamageableEnemy> aimForRotation) {
    if (aimForRotation) TurnTowards(aimForRotation->Position());
    SetState(CannonState::Idle);
}

// If an aim is still held when this runs, the next `Update` returns to the attack.
void Cannon::DelayedIdle() {
    tween::DelayedCall(
        this, 0.1f, [this] { ToIdle(NearestEnemy(WatchDistance)); }, Clock::Unscaled);
}

void Cannon::SetState(CannonState state) {
    // `Update` gets here every frame, but the animator is written only on a change. That is why
    // `SetLevel` has to set the flag itself.
    if (_state == state) return;
    _state = state;
    SetAnimatorFlag("Attack", state == CannonState::Attack);
}

void Cannon::TurnTowards(Vec3 point) {
    Object& object = GetObject();
    // A frame of 0.02 s covers 0.02 * 10 = a fifth of the turn that is left, so the turn slows
    // towards its end. The height is dropped below to keep the tower upright.
    const Vec3 forward = Slerp(object.ForwardAxis(), Normalized(point - object.Position()), Time::Delta() * TurnRate);
    object.SetForward({forward.x, 0, forward.z});
}

void Cannon::Attack() {
    if (_aim && Distance(GetObject().Position(), _aim->Position()) > currentRange + ShotMargin) OnAimDestroy();
    if (!_aim) return;

    Sounds::Play(SoundTypes::CannonShoot, VolumeLevels::RandomPitch);
    // A boosted bullet does half the damage, but the clip runs 4 times as fast, which doubles the
    // damage per second. The damage is per bullet and is not shared out: level 3 fires three of
    // this strength.
    const float damage = GetCurrentDamage() * (isBoost ? BoostDamage : 1);
    for (int i = 0; i < _level; ++i) {
        const Ref<Bullet> bullet = BulletPool::Instance->Get(_currentBulletIndex);
        bullet->GetObject().SetPosition(GetAttackPoint());
        bullet->GetObject().SetRotation(NoRotation);
        // The bullet returns under this key, so it has to match the one it was taken with.
        bullet->SetIndex(_currentBulletIndex);
        bullet->Initialize(_aim, damage, _currentBulletIndex, currentRange);
    }
}

Vec3 Cannon::GetAttackPoint() {
    const std::vector<Ref<ParticleSystem>>& muzzles = _attackPointList.at(_level - 1);
    // The index lives on between shots and levels, so it may lie past the end of a shorter list.
    // With 2 muzzles and 3 bullets a shot uses 0, 1, 0 and the next 1, 0, 1.
    if (_attackPointIndex >= muzzles.size()) _attackPointIndex = 0;
    ParticleSystem& muzzle = *muzzles.at(_attackPointIndex++);
    muzzle.Play();
    return muzzle.GetObject().Position();
}

void Cannon::FireAnim() {
    if (_currentBulletIndex != static_cast<int>(BulletType::fire)) return;
    SetAnimatorFlag("FireAnim", true);
    fireParticles.at(_level - 1)->SetActive(true);
}

void Cannon::OffFireAnim() {
    SetAnimatorFlag("FireAnim", false);
    // Puts out the flames of every level, as the level may have changed since `FireAnim` lit one.
    const auto douse = [this] {
        for (const Ref<Object>& flames : fireParticles) flames->SetActive(false);
    };
    tween::DelayedCall(this, 0.22f, douse, Clock::Unscaled);
}

void Cannon::SetAnimatorFlag(const std::string& name, bool value) {
    _animator.at(_level - 1)->SetBool(name, value);
}

void Cannon::OnSpeedChange() {
    // A rate of 0.5 at game speed 2 gives 1, or 4 when boosted. The animator keeps the value, so
    // each change of a factor needs a new call.
    _animator.at(_level - 1)->SetFloat("Speed", GetAttackRate() * (isBoost ? BoostSpeed : 1) * TimeManager::Time());
}

void Cannon::SetBoost(bool boosted) {
    isBoost = boosted;
    ShowBoost(boosted, _levelVisuals, boostParticles);
    OnSpeedChange();
}

}  // namespace game
