/*
 * A reload timer runs on game time during a wave. Once it is full, `Update` takes the nearest
 * enemy in the ring and `ToAttack` turns the barrel; `OnTurned` then checks the target again, and
 * `AttackTarget` fixes the aim point and raises the animator flag. `Attack` fires at that point,
 * not at the enemy, and `ToIdle` ends the cycle. `_state` stays `Attack` throughout, which keeps a
 * second turn from starting.
 */
#include "game/towers/Mortar.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Motion.h"
#include "game/enemies/EnemiesList.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/towers/MortarBullet.h"
#include "game/towers/TowerRules.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr float AimMargin = 0.2f;
constexpr float BoostSpeed = 2;

/// Level 2's first wave is meant to get its last enemies past the towers.
bool HoldsFire() {
    return LevelData::Level() == 2 && EnemySpawner::CurrrentWave() == 1 && EnemySpawner::Instance->shot == 17;
}

}  // namespace

// Both ends of the ring count. A route that runs wholly inside the minimum range is out of reach,
// so the sign shows for it too.
Mortar::Mortar()
    : _hint(*this, inactiveCannonText,
            [this](float distance) { return minMortarRange <= distance && distance <= maxMortarRange; }) {}

void Mortar::OnCreate() {
    RefreshAnimatorSpeed();
    const auto refreshHint = [this] { _hint.Refresh(); };
    EventsManager::OnWaveStart.Add(this, &Mortar::OnWaveStart);
    EventsManager::OnWaveEnd.Add(this, [this] { isGameStarted = false; });
    EventsManager::OnGameSpeedChanges.Add(this, &Mortar::RefreshAnimatorSpeed);
    EventsManager::OnWaveEnd.Add(this, refreshHint);
    EventsManager::OnAddFigureToGrid.Add(this, refreshHint);
    EventsManager::OnAddFigureToTable.Add(this, refreshHint);
    EventsManager::OnCannonBoost.Add(this, [this] { SetBoost(true); });
    EventsManager::OnStopCannonBoost.Add(this, [this] { SetBoost(false); });
    EventsManager::OnWaveStart.Add(this, &Mortar::FadeRingOut);
    EventsManager::OnWaveEnd.Add(this, &Mortar::FadeRingIn);
    EventsManager::OnReviveBtn.Add(this, &Mortar::FadeRingIn);
}

void Mortar::Initialize(Ref<Figure> figure, Ref<BrickFigure> brick) {
    _figure = figure;
    GetObject().SetParent(brick->GetObject(), false);
    DropOntoBrick(GetObject(), 2, _curve);
    MinRangeOutline->SetLocalScale(maxMortarRange * 0.25f);
    timer = coolDown;
    // A figure that is already on the board may have sent its grid event before this subscribes,
    // so the ring is shown directly.
    if (!figure->IsOnTable) FadeRingIn();

    const auto hideHint = [this] { _hint.Hide(); };
    figure->OnDragStarted.Add(this, &Mortar::FadeRingIn);
    figure->OnPlacedToTable.Add(this, &Mortar::FadeRingOut);
    figure->OnGrid.Add(this, &Mortar::FadeRingIn);
    figure->OnGrid.Add(this, &Mortar::OnGrid);
    figure->OnPlacedToTable.Add(this, &Mortar::OnTable);
    figure->OnDragStarted.Add(this, hideHint);
    EventsManager::OnWaveStart.Add(this, hideHint);
}

void Mortar::OnWaveStart() {
    _alreadyFoundTarget = false;
    isGameStarted = true;
    // A full timer lets the mortar fire at the first enemy in the ring without waiting.
    timer = coolDown;
    tween::DelayedCall(
        this, 0.1f, [this] { ToIdle(); }, Clock::Unscaled);
}

void Mortar::Update() {
    if (!isGameStarted) return;
    // A cooldown of 3 takes 1.5 s when boosted, and 0.75 s at game speed 2 as well. With no enemy
    // in the ring the timer runs on past the cooldown, so the mortar stays loaded.
    timer += Time::Delta() * TimeManager::Time() * (isBoost ? BoostSpeed : 1);
    if (timer < coolDown) return;
    const Ref<IDamageableEnemy> nearest = NearestInRing();
    if (!nearest) return;
    _aim = nearest;
    if (_state != CannonState::Attack) ToAttack();
}

Ref<IDamageableEnemy> Mortar::NearestInRing() {
    // The margin moves both ends outwards: a ring from 3 to 10 is searched from 3.2 to 10.2.
    EnemiesList::GetEnemiesFromRing(GetObject().Position(), minMortarRange + AimMargin, maxMortarRange + AimMargin, 1,
                                    _enemies);
    return _enemies.empty() ? nullptr : _enemies.front();
}

bool Mortar::CheckTarget() {
    // An aim that still has its head is kept without a look at its distance; otherwise the nearest
    // in the ring replaces it.
    if (!_aim || !_aim->GetHeadTransform()) _aim = NearestInRing();
    return static_cast<bool>(_aim);
}

void Mortar::ToAttack() {
    if (!CheckTarget()) return;
    // Emptied before the hold is tested, so a held shot costs a whole cooldown and leaves the
    // state `Idle`.
    timer = 0;
    if (HoldsFire()) return;
    _state = CannonState::Attack;
    _aimPoint = _aim->Position();
    // Set when a turn ended with no target. The next target is then fired at without a turn, and
    // the exchange makes the one after it turn again.
    if (std::exchange(_alreadyFoundTarget, false)) return AttackTarget();

    Object& barrel = _visual->Child(0);
    // The visual's height stands in for the enemy's, which therefore does not tilt the barrel.
    const Vec3 direction = Vec3(_aimPoint.x, _visual->Position().y, _aimPoint.z) - barrel.Position();
    tween::RotateQuaternion(barrel, LookRotation(direction), 0.2f).OnComplete(this, [this] { OnTurned(); });
}

void Mortar::OnTurned() {
    // The enemy may have died during the 0.2 s turn; this can also switch to another one.
    if (CheckTarget()) return AttackTarget();
    _alreadyFoundTarget = true;
    _state = CannonState::Idle;
    // No shot was fired, so the reload is given back.
    timer = coolDown;
}

void Mortar::AttackTarget() {
    // Taken again because the enemy may have moved during the turn. `Attack` uses the point as it
    // stands.
    _aimPoint = _aim->Position();
    _animator->SetBool("Attack", true);
}

void Mortar::Attack() {
    // Switched off first, since activating an object that is already active would not start it
    // anew.
    muzzleParticle->SetActive(false);
    muzzleParticle->SetActive(true);
    Sounds::Play(SoundTypes::MortarAttack, VolumeLevels::Loud);
    _bullet.Instantiate()->Initialize(_aimPoint, _attackPoint->Position(), _explosionRange, _explosionDamage,
                                      fireAreaCoolDown, fireAreaLifeTime, fireAreaDamage, fireAreaRange, FlightTime(),
                                      HeavyBulletType(*_figure));
    ToIdle();
}

void Mortar::ToIdle() {
    // Whatever the state: a turn that outlasts the idle call of a wave's start raises the flag while `Idle`, and the
    // mortar would then fire at one spot without end.
    _animator->SetBool("Attack", false);
    _state = CannonState::Idle;
}

float Mortar::FlightTime() const {
    // Halfway through the ring `t` is 0.5, so durations of 1 and 2 give 1.5 s, or 0.75 s at game
    // speed 2. A game speed of 0 counts as 1 to avoid a division by zero.
    const float t = InverseLerp(minMortarRange, maxMortarRange, FlatDistance(_aimPoint, _attackPoint->Position()));
    const float gameSpeed = TimeManager::Time();
    return Lerp(ProjectileMinDuration, ProjectileMaxDuration, t) / (gameSpeed > 0 ? gameSpeed : 1);
}

void Mortar::RefreshAnimatorSpeed() {
    _animator->SetFloat("Speed", _attackSpeed * (isBoost ? BoostSpeed : 1) * TimeManager::Time());
}

void Mortar::SetBoost(bool boosted) {
    // Set before the animator's speed is worked out, which reads it; the reload in `Update` reads
    // it too.
    isBoost = boosted;
    ShowBoost(boosted, {&_visual, 1}, boostParticles);
    RefreshAnimatorSpeed();
}

void Mortar::FadeRingIn() {
    FadeTowerRing(rangeMaterial, true);
}

void Mortar::FadeRingOut() {
    FadeTowerRing(rangeMaterial, false);
}

void Mortar::OnGrid() {
    _hint.onGrid = true;
    _hint.ShowIfNeededAfter(0.3f);
}

void Mortar::OnTable() {
    // With the flag cleared the refresh hides the sign and drops a check still pending from
    // `OnGrid`.
    _hint.onGrid = false;
    _hint.Refresh();
}

}  // namespace game
