#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/levels/LevelInfo.h"
#include "game/towers/AttackHandler.h"
#include "game/towers/CannonState.h"
#include "services/Prelude.h"

namespace game {

/// Stands beside the route and launches extra enemies from a stock while a wave passes by. They walk route 0, and no
/// tower can target them. The stock is full again for every wave.
class EnemyCannon : public Component {
public:
    std::shared_ptr<Material> defaultMats;
    std::shared_ptr<Material> attckMats;  ///< The flash of a launch.
    std::vector<Ref<MeshRenderer>> skinnedMeshes;
    float range = 5;     ///< World units.
    float firerate = 2;  ///< Game seconds between launches.
    Ref<Animator> animator;
    Ref<Label> enemyCountText;
    Ref<ParticleSystem> attackPaticle;
    Ref<Object> spawnPoint;

    /// The board builder sets these two.
    Vec2i pos{0};
    std::vector<EnemyCannonInfo> enemies;

    /// Fills the stock and ends the battle.
    void CalculateEnemies();
    void OnWaveStart();
    void OnRevive();
    void OnSpeedChange();
    void ToIdle() { SetState(CannonState::Idle); }
    void ToAttack() { SetState(CannonState::Attack); }
    /// The launch, called by the attack animation.
    void Attack();
    /// Takes the next enemy out of the stock.
    std::optional<EnemyType> GetEnemyType();
    void SpawnEnemy(EnemyType type, int ind);
    /// Whether the cell is within range, ignoring height.
    bool CanShoot(Vec2i cell) const;

private:
    struct Stock {
        int generalEnemyCount = 0;  ///< Enemies left.
        int enemyTypeCount = 0;     ///< The entry of `enemies` being launched.
        int enemyCount = 0;         ///< Launched from that entry.
    };

    void Start() override;
    void Update() override;
    void SetState(CannonState state);
    void Flash();
    void SetMaterial(const std::shared_ptr<Material>& material);
    void ShowCount();
    float Reach() const { return range + 0.2f; }

    bool isGameStarted = false;
    float timer = 0;
    CannonState _state = CannonState::Idle;
    Stock _stock;
    Stock _stockOnWaveStart;
};

class EnemyCannonAttackHandler : public AttackHandler {
public:
    Ref<EnemyCannon> cannon;
};

}  // namespace game
