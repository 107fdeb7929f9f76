#pragma once

#include <memory>
#include <vector>

#include "game/towers/ActivationHint.h"
#include "game/towers/AttackModule.h"

namespace game {

class Figure;
class IDamageableEnemy;

/// A tower of a level-5 figure. It charges during a wave and looses lightning that jumps from enemy to enemy.
/// Create it from its template as a child of the brick, then hand it to `Figure::SetModule`.
class TeslaModule : public AttackModule {
public:
    TeslaModule();

    float Range = 3;
    float Cooldown = 3;             ///< Game seconds of charge for a shot, at attack speed 1.
    float Damage = 10;              ///< To each enemy struck.
    int ChainAttackCount = 5;       ///< Enemies struck by one shot at most, the first included.
    float ChainAttackRange = 0.4f;  ///< Of one jump.
    float ChainAttackDelay = 0.4f;  ///< Game seconds that a jump takes, at attack speed 1.
    float AttackSpeed = 1;

    Ref<Object> StartPoint;
    Ref<Object> InactiveCannonText;  ///< Optional.
    Ref<Object> Visual;
    std::vector<Ref<Object>> BoostParticles;
    std::shared_ptr<Material> rangeMaterial;
    Curve _curve;  ///< Of the drop onto the brick.

    AttackModuleType Type() const override { return AttackModuleType::Tesla; }
    float Speed() const { return AttackSpeed; }
    /// Once, before the coil starts.
    void SetFigure(Ref<Figure> figure);
    void OnGrid();
    void OnTable();
    void OffShowActivation();

private:
    void Start() override;
    void Update() override;

    void Arm();
    void TryAttack();
    void SetBoost(bool boosted);
    void FadeRingIn();
    void FadeRingOut();

    Ref<Figure> _figure;
    float _time = 0;  ///< The charge.
    bool _canAttack = false;
    std::vector<Ref<IDamageableEnemy>> _enemies;
    ActivationHint _hint;
};

}  // namespace game
