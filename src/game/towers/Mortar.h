#pragma once

#include <memory>
#include <vector>

#include "game/towers/ActivationHint.h"
#include "game/towers/AttackModule.h"
#include "game/towers/CannonState.h"

namespace game {

class BrickFigure;
class Figure;
class IDamageableEnemy;
class MortarBullet;

/// A tower of a level-5 figure. It lobs shells at the nearest enemy inside a ring; each blasts an area and leaves it
/// burning. Create it from its template, call `Initialize`, then hand it to `Figure::SetModule`.
class Mortar : public AttackModule {
public:
    Mortar();

    float minMortarRange = 1;
    float maxMortarRange = 1;
    float coolDown = 1;                  ///< Game seconds between attacks.
    float ProjectileMinDuration = 0.4f;  ///< Flight to the inner radius, game seconds.
    float ProjectileMaxDuration = 0.6f;  ///< Flight to the outer radius.
    float _explosionDamage = 10;
    float _explosionRange = 10;
    float fireAreaCoolDown = 1;
    float fireAreaLifeTime = 3;
    float fireAreaDamage = 1;
    float fireAreaRange = 1;
    float _attackSpeed = 1;  ///< Of the attack clip.

    Ref<Animator> _animator;
    Template<MortarBullet> _bullet;
    Ref<Object> _attackPoint;
    Ref<Object> _visual;  ///< Its first child is the barrel, which turns.
    Ref<Object> muzzleParticle;
    std::vector<Ref<Object>> boostParticles;
    Ref<Object> MinRangeOutline;  ///< Of radius 4; scaled to the outer radius.
    std::shared_ptr<Material> rangeMaterial;
    Ref<Object> inactiveCannonText;  ///< Optional.
    Curve _curve;                    ///< Of the drop onto the brick.

    AttackModuleType Type() const override { return AttackModuleType::Mortar; }
    void Initialize(Ref<Figure> figure, Ref<BrickFigure> brick);
    /// Fires one shell: the attack clip's event.
    void Attack();

private:
    void OnCreate() override;
    void Update() override;

    void OnWaveStart();
    Ref<IDamageableEnemy> NearestInRing();
    bool CheckTarget();
    void ToAttack();
    void OnTurned();
    void AttackTarget();
    void ToIdle();
    float FlightTime() const;
    void RefreshAnimatorSpeed();
    void SetBoost(bool boosted);
    void FadeRingIn();
    void FadeRingOut();
    void OnGrid();
    void OnTable();

    Ref<Figure> _figure;
    Ref<IDamageableEnemy> _aim;
    std::vector<Ref<IDamageableEnemy>> _enemies;
    CannonState _state = CannonState::Idle;
    bool isGameStarted = false;
    bool isBoost = false;
    bool _alreadyFoundTarget = false;  ///< The next attack skips the turn.
    float timer = 0;
    Vec3 _aimPoint{0};
    ActivationHint _hint;
};

}  // namespace game
