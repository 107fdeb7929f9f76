#pragma once

#include <vector>

#include "game/towers/ActivationHint.h"
#include "game/towers/AttackModule.h"
#include "game/towers/CannonState.h"
#include "game/towers/CannonStats.h"

namespace game {

class Figure;
class IDamageableEnemy;

/// The tower of a figure of level 1 to 4. It turns to the nearest enemy and, on its attack clip's shot event, fires
/// one homing bullet per level. It holds its aim until that enemy dies or is found out of range at a shot.
class Cannon : public AttackModule {
public:
    static constexpr int LevelCount = 4;

    Cannon();

    // Each by level - 1.
    std::vector<float> _damage;
    std::vector<float> _range;
    std::vector<float> _speed;
    std::vector<Ref<Object>> _levelVisuals;
    std::vector<Ref<Animator>> _animator;  ///< Each on a child of its level's visual.
    std::vector<Ref<Object>> fireParticles;
    std::vector<std::vector<Ref<ParticleSystem>>> _attackPointList;  ///< The muzzles, which take turns.

    std::vector<Ref<MeshRenderer>> cannonMeshes;
    std::vector<Ref<Object>> boostParticles;
    Ref<Object> _rangePlane;
    Ref<Object> inactiveCannonText;
    Ref<Object> mergeText;  ///< Optional; its first child is what is scaled.
    Ref<Object> MergeParent;
    Ref<Figure> figure;  ///< Set by the figure.

    AttackModuleType Type() const override { return AttackModuleType::Cannon; }
    int Level() const { return _level; }
    void SetLevel(int level);
    /// The range follows at the next `SetLevel`.
    void SetStats(const CannonStats& cannonStats);
    /// 0 usual, 1 fire, 2 freeze, 3 poison.
    void ChangeBullet(int bulletIndex) { _currentBulletIndex = bulletIndex; }
    int BulletIndex() const { return _currentBulletIndex; }
    void ChangeRange(bool isInMagicSq);
    void OnRangeChange();
    void ReSetMaterialColor();

    // Events of the attack clip
    void Attack();
    void FireAnim();
    void OffFireAnim();

    // Hints
    void OnGrid();
    void OnTable();
    void ShowActivation();
    void OffShowActivation();
    void MergeInfo();
    void OffMergeInfo();
    void SetDisabledMergeInfoState(bool state) { _disabledMergeInfo = state; }
    void SetMergeParentScale(float scale);

    // Estimates of a board's strength
    float GetCurrentDamage() const { return _damage.at(_level - 1); }
    float GetAttackRate() const { return _speed.at(_level - 1); }
    int ProjectileCount() const { return _level; }
    /// Ignores height.
    bool CanFire(Vec3 point) const;
    /// The length of the drawn routes' segments that lie wholly in range.
    float InsidePointCount() const;

private:
    void OnCreate() override;
    void Update() override;

    Ref<IDamageableEnemy> NearestEnemy(float distance);
    void SetAim(Ref<IDamageableEnemy> enemy);
    void OnAimDestroy();
    void ToAttack();
    void ToIdle(Ref<IDamageableEnemy> aimForRotation);
    void DelayedIdle();
    void SetState(CannonState state);
    void TurnTowards(Vec3 point);
    Vec3 GetAttackPoint();
    void SetAnimatorFlag(const std::string& name, bool value);
    void OnSpeedChange();
    void SetBoost(bool boosted);
    void StartCannonBoost() { SetBoost(true); }
    void StopCannonBoost() { SetBoost(false); }
    void OnPathChange();

    int _level = 1;
    int _currentBulletIndex = 0;
    std::size_t _attackPointIndex = 0;
    float currentRange = 0;
    bool isBoost = false;
    bool _disabledMergeInfo = false;
    CannonState _state = CannonState::Idle;
    Ref<IDamageableEnemy> _aim;
    std::vector<Ref<IDamageableEnemy>> _enemies;
    ActivationHint _hint;
};

}  // namespace game
