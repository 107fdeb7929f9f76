/*
 * Plays one lightning shot as a chain of timed steps. `Attack` draws a beam to a target, `Arrive`
 * starts the hit and, below the limit, searches around the place where that target was last seen,
 * which leads back to `Attack`. The points and the list of struck enemies are shared by the whole
 * chain, so one jump must finish before the next begins.
 */
#include "game/towers/TeslaProjectile.h"

#include "engine/render/LineRenderer.h"
#include "game/enemies/EnemiesList.h"
#include "game/towers/TeslaModule.h"
#include "game/towers/TeslaParticlePool.h"
#include "services/sound/Sounds.h"
#include "services/time/GameTimeTween.h"

namespace game {
namespace {

constexpr float FirstBeamLinger = 0.2f;
constexpr float FlashTime = 0.1f;  // Before the damage, and again after it.

/// An enemy that died in this step still exists, but has already told its listeners.
bool IsAlive(const Ref<IDamageableEnemy>& enemy) {
    return enemy && enemy->GetHeadTransform() && !enemy->GetTransform()->IsDestroyPending();
}

Ref<TeslaParticle> TakeParticle(int index, Vec3 position) {
    const Ref<TeslaParticle> particle = TeslaParticlePool::Instance->Get(index);
    // `Release` files the particle under this key, so it must be the key it was taken from.
    particle->SetIndex(index);
    particle->GetObject().SetPosition(position);
    return particle;
}

}  // namespace

TeslaProjectile::TeslaProjectile(TeslaModule& parent, BulletType bulletType)
    : Damage(parent.Damage),
      ChainAttackCount(parent.ChainAttackCount),
      ChainAttackRange(parent.ChainAttackRange),
      ChainAttackDelay(parent.ChainAttackDelay),
      _bulletType(bulletType),
      _parent(parent),
      _speed(parent.Speed()),
      _fromPoint(parent.StartPoint->Position()) {}

float TeslaProjectile::Speed() {
    if (_parent) _speed = _parent->Speed();
    return _speed;
}

void TeslaProjectile::After(float seconds, std::function<void()> action) {
    // Actions may capture a bare `this`, as in `HitEnemy`; the `self` held here keeps it valid
    // until the call.
    const auto keepAliveAndCall = [self = shared_from_this(), action = std::move(action)] { action(); };
    // Tied to the pool instead of the coil, so steps survive the coil. At speed 3, 0.1 seconds
    // become about 0.033; a later change of speed does not alter a call already scheduled.
    GameTimeTween::DelayedCall(TeslaParticlePool::Instance, seconds / Speed(), keepAliveAndCall);
}

void TeslaProjectile::StartAttack(Ref<IDamageableEnemy> enemy) {
    _attackedEnemies.clear();
    Attack(enemy, FirstBeamLinger);
}

void TeslaProjectile::Attack(Ref<IDamageableEnemy> target, float timeBeforeHidingLine,
                             const std::function<void()>& onGoingToNext) {
    Sounds::Play(SoundTypes::TeslaHit, VolumeLevels::RandomPitch);
    // Listed before the beam arrives, so a target that dies on the way still uses up one of the
    // chain's strikes.
    _attackedEnemies.push_back(target);
    const Ref<TeslaParticle> beam = TakeParticle(LineIndex, _fromPoint);
    // Both points are needed from the start, because `Follow` overwrites the second.
    beam->Line->positions = {_fromPoint, _fromPoint};
    Follow(target, *beam);

    const auto self = shared_from_this();
    const auto follow = [=](float) { self->Follow(target, *beam); };
    const auto arrive = [=] { self->Arrive(target, beam, timeBeforeHidingLine, onGoingToNext); };
    // The value stays at 1 and is ignored; the tween serves to call `follow` while the jump lasts
    // and `arrive` at its end.
    GameTimeTween::Float(beam, 1, 1, ChainAttackDelay / Speed(), follow).OnComplete(beam, arrive);
}

void TeslaProjectile::Follow(Ref<IDamageableEnemy> target, TeslaParticle& beam) {
    // For a dead target both points keep their last values, so the beam still lands there and the
    // chain can go on.
    if (IsAlive(target)) {
        _lastPoint = target->HeadPosition();
        _lastPivotPoint = target->Position();
    }
    beam.Line->positions.at(1) = _lastPoint;
}

void TeslaProjectile::Arrive(Ref<IDamageableEnemy> target, Ref<TeslaParticle> beam, float timeBeforeHidingLine,
                             const std::function<void()>& onGoingToNext) {
    if (IsAlive(target)) {
        HitEnemy(timeBeforeHidingLine, target, beam);
    } else {
        After(timeBeforeHidingLine, [beam] { beam->Release(); });
    }
    if (onGoingToNext) onGoingToNext();
    // Must precede the search, which may start the next beam from this point at once.
    _fromPoint = _lastPoint;
    // With a limit of 5, the fifth arrival finds five listed enemies and ends the chain.
    if (std::ssize(_attackedEnemies) < ChainAttackCount) AttackNearest();
}

void TeslaProjectile::AttackNearest() {
    EnemiesList::GetEnemiesFromPoint(_lastPivotPoint, ChainAttackRange, 1, _nearest, _attackedEnemies);
    if (!_nearest.empty()) Attack(_nearest.front(), 0);
}

void TeslaProjectile::HitEnemy(float timeBeforeHidingLine, Ref<IDamageableEnemy> enemy, Ref<TeslaParticle> beam) {
    const Ref<TeslaParticle> flash = TakeParticle(HitIndex, enemy->HeadPosition());
    flash->GetObject().SetParent(enemy->GetTransform());

    // By the second call the flash may be serving another hit, so the flag belongs to this one.
    const auto releaseFlash = [flash, released = std::make_shared<bool>(false)] {
        if (!std::exchange(*released, true) && flash) flash->Release();
    };
    // The flash is a child of the enemy, so it is returned early if the enemy goes first. This is
    // registered before the damage, which may be what kills it.
    enemy->OnDestroyMeAddListener(flash.Get(), releaseFlash);
    After(FlashTime, [=, this] {
        // At speed 1 the first beam goes 0.1 + 0.2 = 0.3 seconds after arrival, and later ones,
        // with no linger, after about 0.1.
        After(timeBeforeHidingLine, [beam] { beam->Release(); });
        if (IsAlive(enemy)) enemy->GetDamage(Damage, _bulletType, false);
        After(FlashTime, releaseFlash);
    });
}

}  // namespace game
