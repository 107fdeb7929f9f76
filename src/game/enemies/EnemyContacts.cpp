/*
 * Reacts to the triggers that an enemy enters and leaves, chosen by the other object's tag. A slow
 * cell changes speed, avoidance and material until the enemy leaves it; the other contacts cause
 * damage or, at a multiplier gate, create a second enemy. `slowCell` and `gates` remember which
 * exit counts and which gates are already behind the enemy.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/boosters/BoostersManager.h"
#include "game/enemies/Enemy.h"
#include "game/flow/Constants.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/Gate.h"
#include "game/levels/GatesList.h"
#include "services/sound/Sounds.h"

namespace game {

void Enemy::OnTriggerEnter(Collider& other) {
    if (_isGone) return;
    Object& object = other.GetObject();
    if (object.tag == "SlowDown") {
        EnterSlowCell(object);
    } else if (object.tag == "Poison") {
        GetDamage(Constants::PoisonDamage, BulletType::usual, false);
    } else if (object.tag == "Gate") {
        EnterGate(GatesList::GetGate(object));
    } else if (object.tag == "Spike") {
        GetDamage(Constants::SpikeDamage, BulletType::usual, true);
        Sounds::Play(SoundTypes::spike, VolumeLevels::RandomPitch);
    }
}

void Enemy::OnTriggerExit(Collider& other) {
    // Only the cell entered last counts. Where two overlap, entering B and then leaving A keeps
    // the enemy slow until it leaves B.
    if (slowCell.Get() != &other.GetObject()) return;
    _agent->avoidance = true;
    SetMaterial(_defaultMaterial);
    SetCurrentSpeed(_initialSpeed);
}

void Enemy::EnterSlowCell(Object& cell) {
    slowCell = cell;
    _agent->avoidance = false;
    // Taken from the initial speed, so passing from cell to cell does not halve it again.
    SetCurrentSpeed(_initialSpeed * 0.5f);
    SetMaterial(_slowZoneMaterial);
}

void Enemy::EnterGate(Ref<Gate> gate) {
    if (!gate || std::ranges::find(gates, gate) != gates.end()) return;
    // Noted before the copy is made: the copy inherits the list and so cannot set off this gate
    // again.
    gates.push_back(gate);
    if (gate->IsMultiplier()) {
        SpawnGateCopy();
    } else {
        // A hit as large as the remaining health ends the enemy by the usual way, so it counts as
        // shot.
        GetDamage(Health, BulletType::usual, false);
        gate->Trigger();
    }
}

void Enemy::SpawnGateCopy() {
    const Template<Enemy> twin = EnemySpawner::Instance->_enemiesInfoMap.at(_type).Prefab.With([this](Enemy& copy) {
        copy.gates = gates;
        copy._pathPoints = _pathPoints;
        copy._jump = _jump;
    });
    const Vec3 beside = Position() + Right * 0.3f;
    EnemySpawner::Instance->pathIndex = pathIndex;
    Enemy& copy = *twin.Instantiate({.position = beside});
    copy.GetObject().SetRotation(GetObject().Rotation());
    copy._agent->Warp(beside);
    copy._isJoiningRoute = _isJoiningRoute;
    copy.Aim(isPortalOnPath);
    copy._agent->speed = currentSpeed;
    copy.InitializeGateEnemy();
    // The speed above would set it walking through a freeze that it was created in.
    if (BoostersManager::IsFreezeBoost()) copy.OnFreezeBoost();
}

}  // namespace game
