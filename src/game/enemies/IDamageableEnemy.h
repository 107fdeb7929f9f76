#pragma once

#include "game/towers/BulletType.h"
#include "services/Prelude.h"

namespace game {

/// Something that can be hurt.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void GetDamage(float damage, BulletType bulletType, bool isSpike) = 0;
};

/// What towers and the registry need of a target. Hold one as a `Ref<IDamageableEnemy>`.
class IDamageableEnemy : public IDamageable {
public:
    virtual Vec3 Position() const = 0;
    /// The point to aim at.
    virtual Vec3 HeadPosition() const = 0;
    virtual Ref<Object> GetTransform() const = 0;
    virtual Ref<Object> GetHeadTransform() const = 0;
    /// In three dimensions.
    virtual float GetDistanceFromPoint(Vec3 point) const = 0;

    /// The listener is told once, when the enemy ends; its object lasts until the end of that step.
    template <class T, class Listener>
    void OnDestroyMeAddListener(T* owner, Listener listener) {
        _onDestroyMe.Add(owner, std::move(listener));
    }
    template <class Method>
    void OnDestroyMeRemoveListener(Owner owner, Method method) {
        _onDestroyMe.Remove(owner, method);
    }

protected:
    Event<> _onDestroyMe;
};

}  // namespace game
