/*
 * Flies a pooled bullet from `Initialize` to `DestroyMe`, one step per `Update`. The same object
 * serves many flights, so arming sets the flags anew and landing drops the listener on the old
 * enemy.
 */
#include "game/towers/Bullet.h"

#include "game/enemies/IDamageableEnemy.h"
#include "game/towers/BulletPool.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr float AimHeight = 1.5f;
constexpr float HitDistance = 0.1f;
constexpr float GiveUpMargin = 2;

}  // namespace

void Bullet::Initialize(Ref<IDamageableEnemy> aim, float damage, int index, float distance) {
    type = bulletTypes.at(index);
    IsDestroyed = false;
    IsAimSetted = true;
    _aim = aim;
    _aim->OnDestroyMeAddListener(this, &Bullet::OnAimDestroyed);
    _damage = damage;
    _distance = distance;
}

void Bullet::Update() {
    if (!IsAimSetted || IsDestroyed) return;
    const Vec3 position = GetObject().Position();
    // Measured from the bullet, not the cannon: with a range of 10 it gives up beyond 12.
    if (!_aim || Distance(position, _aim->Position()) > _distance + GiveUpMargin) return DestroyMe();

    const Vec3 aimPoint = _aim->Position() + Up * AimHeight;
    const Vec3 next = MoveTowards(position, aimPoint, _speed * Time::Delta() * TimeManager::Time());
    GetObject().SetPosition(next);
    if (Distance(next, aimPoint) >= HitDistance) return;
    _aim->GetDamage(_damage, type, false);
    DestroyMe();
}

void Bullet::DestroyMe() {
    if (IsDestroyed) return;
    // Set before the pool gets the bullet. A hit that kills the enemy can come back through
    // `OnAimDestroyed`, and the second call then ends above.
    IsDestroyed = true;
    if (_aim) _aim->OnDestroyMeRemoveListener(this, &Bullet::OnAimDestroyed);
    BulletPool::Instance->Add(this, _index);
}

}  // namespace game
