#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/enemies/EnemyData.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/IDamageableEnemy.h"

namespace game {

class EnemyCannon;
class Gate;

/// An enemy that walks its route to the castle, through the portal if the route uses it, and suffers what towers,
/// traps and cells do to it on the way.
///
/// Set `EnemySpawner::pathIndex` just before creating one. One created under a parent counts as launched by an enemy
/// cannon: it starts where it is and joins no registry.
class Enemy : public Component, public IDamageableEnemy {
public:
    EnemyType _type{};
    int _Health = 1;
    int _damage = 1;  ///< Hearts that the castle loses.
    int _coinOnKill = 0;
    Ref<NavAgent> _agent;  ///< Its speed in the template is the enemy's base speed.
    Ref<Animator> _animator;
    Ref<Object> Head;  ///< Never animated, because towers aim at it.
    std::vector<Ref<MeshRenderer>> _skinnedMeshRenderer;
    std::shared_ptr<Material> _defaultMaterial;
    std::shared_ptr<Material> _freezeMaterial;
    std::shared_ptr<Material> _slowZoneMaterial;
    std::shared_ptr<Material> _goldMaterial;
    Ref<Image> _healthBarIMG;
    Ref<Image> _healthBarBg;

    float Health = 0;
    float FullHealth = 0;
    int pathIndex = 0;
    std::vector<Ref<Gate>> gates;  ///< Those it has passed.
    bool isSpawnedByCannon = false;
    Ref<EnemyCannon> enemyCannon;

    /// How big a kind is beside the smallest.
    static float SizeOf(EnemyType type);

    Vec3 Position() const override { return GetObject().Position(); }
    Vec3 HeadPosition() const override { return Head->Position(); }
    Ref<Object> GetTransform() const override { return GetObject(); }
    Ref<Object> GetHeadTransform() const override { return Head; }
    float GetDistanceFromPoint(Vec3 point) const override;
    void GetDamage(float value, BulletType bulletType, bool isSpike) override;

    /// Ends the enemy, once. `isShot` is for a death by damage.
    void DestroyMe(bool isShot);
    void FireEffect();
    void FreezeEffect();
    void PoisonEffect();

    /// Hands the speed in force, on the game clock, to the agent.
    void SetSpeed();
    void OnFreezeBoost();
    void StopFreezeBoost();
    /// Takes the agent's speed as the base speed.
    void InitializeGateEnemy();

    void SetStats(int health, int damage, float speed, int coinOnKill);
    void SetHealth(float health) { Health = FullHealth = health; }
    /// The starting value.
    float GetHealth() const { return static_cast<float>(_Health); }
    void InsertNewPoint(int x, int y);
    /// Turns to gold on a bonus level.
    void ChangeMaterial();
    void ShowDamage(float damageValue);
    void GetDamageVisualEffect() { _damageTween.Kill(); }

protected:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    /// Joins `EnemiesList` and `EnemySpawner::enemies`.
    void Register();

private:
    struct Jump {
        Vec3 entry;
        Vec3 exit;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeRoute();
    void RejoinRoute();
    void ChooseAim();
    void Aim(bool atPortal);
    void JumpThroughPortal();
    void SetCurrentSpeed(float speed);
    void SetMaterial(const std::shared_ptr<Material>& material);

    void ShowHealthBar();
    void ApplyStatus(BulletType bulletType);
    Routine FireTimer(Ref<Object> flames);
    Routine FreezeTimer();
    void LeavePuddle();

    void EnterSlowCell(Object& cell);
    void EnterGate(Ref<Gate> gate);
    void SpawnGateCopy();

    std::vector<Vec2i> _pathPoints;  ///< The lead-in cell, the entrance and on to the castle.
    Vec3 _aimPoint{0};               ///< The portal while `isPortalOnPath`, then the castle.
    std::optional<Jump> _jump;
    bool isPortalOnPath = false;   ///< The jump is still to come.
    bool _isJoiningRoute = false;  ///< Started beside the route, and has not set foot on it yet.
    float _initialSpeed = 0;
    float currentSpeed = 0;
    float animatorSpeed = 1;
    Ref<Object> slowCell;  ///< The one entered last.
    float fireTimer = 0;
    float freezeTimer = 0;
    RoutineHandle _burn;
    RoutineHandle _freeze;
    Tween _damageTween;
    bool isPoisoned = false;
    bool _isGone = false;
};

/// The ordinary enemy of the waves.
class EnemySoldier : public Enemy {};

/// Marks the boss.
class EnemyBigOne : public Component {};

}  // namespace game
