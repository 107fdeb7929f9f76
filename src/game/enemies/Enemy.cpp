/*
 * Moves an enemy along its route from creation to the castle. OnCreate sets health, speed and the
 * first aim; Update switches the aim from portal to castle and ends the walk there; LateUpdate
 * gives the agent its velocity and turns the body. Aim changes _aimPoint and isPortalOnPath
 * together, so that they agree. currentSpeed keeps the speed before the game clock is applied,
 * which lets a clock change or a thaw work out the agent's speed anew.
 */
#include "game/enemies/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Utils.h"
#include "game/boosters/BoostersManager.h"
#include "game/enemies/EnemiesList.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr float PortalReach = 0.8f;
constexpr float CastleReach = 1;
constexpr float TurnRate = 10;  ///< Of the remaining angle, per second.

float LevelSpeedFactor() {
    const int level = LevelData::Level();
    return level == 2 || level == 3 ? 1.5f : 1;
}

/// Ignores height.
float DistanceToWalk(Vec3 point, std::span<const Vec2i> cells) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec3 from = Utils::PathToWorldPoint(cells[i == 0 ? 0 : i - 1]);
        const Vec3 stretch = Utils::PathToWorldPoint(cells[i]) - from;
        // The projection as a share of the stretch: on one 2 long, a point 0.5 along gives 1 of 4,
        // so 0.25.
        const float along = InverseLerp(0, glm::dot(stretch, stretch), glm::dot(point - from, stretch));
        nearest = std::min(nearest, FlatDistance(point, from + stretch * along));
    }
    return nearest;
}

}  // namespace

void Enemy::OnCreate() {
    // Read before a freeze can set it to 0, because StopFreezeBoost restores this value.
    animatorSpeed = _animator->speed;
    isSpawnedByCannon = static_cast<bool>(GetObject().Parent());
    pathIndex = EnemySpawner::Instance->pathIndex;
    _agent->surfaceId = pathIndex;
    // A gate's copy comes with its original's route.
    if (_pathPoints.empty()) TakeRoute();

    const Vec3 leadIn = Utils::PathToWorldPoint(_pathPoints.at(0));
    const Vec3 entrance = Utils::PathToWorldPoint(_pathPoints.at(1));
    if (!isSpawnedByCannon) {
        Register();
        _agent->Warp(EnemySpawner::IsAimPointInGrid() ? leadIn : entrance);
    }
    _initialSpeed = _agent->speed * LevelSpeedFactor();
    SetHealth(GetHealth());
    GetObject().SetForward(Normalized(entrance - leadIn));
    SetCurrentSpeed(_initialSpeed);

    EventsManager::OnGameSpeedChanges.Add(this, &Enemy::SetSpeed);
    EventsManager::OnFreezeBoost.Add(this, &Enemy::OnFreezeBoost);
    EventsManager::OnStopFreezeBoost.Add(this, &Enemy::StopFreezeBoost);
    EventsManager::OnWaveStart.Add(this, &Enemy::RejoinRoute);
    // One launched by an enemy cannon during a freeze stands with the others, and thaws with them.
    if (BoostersManager::IsFreezeBoost()) OnFreezeBoost();
    _isJoiningRoute = isSpawnedByCannon;
    Aim(_jump.has_value());
}

void Enemy::Register() {
    EnemiesList::Add(this);
    EnemySpawner::enemies.emplace_back(this);
}

void Enemy::TakeRoute() {
    const Route& route = MyPath::GetPath(pathIndex);
    // The path is stored castle first, so it is reversed to put the lead-in cell at the front.
    _pathPoints.assign(route.rbegin(), route.rend());
    _jump.reset();
    if (MyPath::IsPortalOnPath.at(pathIndex)) {
        const Vec3 onGround(1, 0, 1);
        _jump = Jump{MyPath::Portal1Pos.at(pathIndex) * onGround, MyPath::Portal2Pos.at(pathIndex) * onGround};
    }
}

/// A new wave replaces the ground under a straggler of the last one, which would otherwise stand there for ever.
void Enemy::RejoinRoute() {
    // The new wave may have fewer routes, and then this enemy has none to rejoin.
    if (pathIndex >= MyPath::PathLength()) return DestroyMe(false);
    TakeRoute();
    _isJoiningRoute = true;
    ChooseAim();
}

/// For an enemy that joins its route part of the way along: the portal is ahead on the stretch before it.
void Enemy::ChooseAim() {
    bool portalAhead = false;
    if (_jump) {
        const auto entry = std::ranges::find(_pathPoints, Utils::ToIndex(_jump->entry));
        // Searching from the entry on skips an earlier pass over the exit cell. The route is then
        // split at the exit: 0.4 from the part before it and 1.2 from the rest means the portal is
        // still ahead.
        const auto exit = std::find(entry, _pathPoints.end(), Utils::ToIndex(_jump->exit));
        portalAhead = DistanceToWalk(Position(), {_pathPoints.begin(), exit}) <
                      DistanceToWalk(Position(), {exit, _pathPoints.end()});
    }
    Aim(portalAhead);
}

void Enemy::Aim(bool atPortal) {
    // atPortal may be true only when _jump holds a value.
    isPortalOnPath = atPortal;
    _aimPoint = atPortal ? _jump->entry : Utils::PathToWorldPoint(_pathPoints.back());
    // ChooseAim can repeat this every frame while joining, so an unchanged destination is not set
    // again.
    if (_agent->Destination() != _aimPoint) _agent->SetDestination(_aimPoint);
}

void Enemy::Update() {
    if (_isGone) return;
    if (_isJoiningRoute) {
        ChooseAim();
        _isJoiningRoute = !_agent->IsOnSurface();
    }
    if (isPortalOnPath && GetDistanceFromPoint(_aimPoint) < PortalReach) JumpThroughPortal();
    // The flag is read again after a jump, so an exit close to the castle counts in the same
    // frame, while passing near the castle before the jump does not.
    if (!isPortalOnPath && GetDistanceFromPoint(_aimPoint) < CastleReach) {
        Castle::GetDamage(_damage);
        DestroyMe(false);
    }
}

/// A route has one jump. Where it leads back over the entry portal, the enemy walks across that.
void Enemy::JumpThroughPortal() {
    _agent->Warp(_jump->exit);
    // Otherwise ChooseAim could send it back to the portal in the next Update.
    _isJoiningRoute = false;
    Aim(false);
    Sounds::Play(SoundTypes::portal, VolumeLevels::Medium);
}

void Enemy::LateUpdate() {
    // Only the direction comes from the agent; at speed 2 and a clock of 1.5 the length is 3.
    const Vec3 velocity = Normalized(_agent->DesiredVelocity()) * (currentSpeed * TimeManager::Time());
    _agent->SetVelocity(velocity);

    const Vec3 heading = Normalized(Vec3(velocity.x, 0, velocity.z));
    const Vec3 forward = GetObject().ForwardAxis();
    if (heading != Vec3(0) && glm::dot(forward, heading) < 0.99999f) {
        // At 0.02 seconds a frame, this covers 0.2 of the angle left.
        GetObject().SetForward(Slerp(forward, heading, Time::Delta() * TurnRate));
    }
}

float Enemy::GetDistanceFromPoint(Vec3 point) const {
    return glm::distance(GetObject().Position(), point);
}

void Enemy::SetSpeed() {
    // During a freeze a new speed waits in currentSpeed, so a change of game speed does not set
    // the enemy walking.
    if (_agent && !BoostersManager::IsFreezeBoost()) _agent->speed = currentSpeed * TimeManager::Time();
}

void Enemy::SetCurrentSpeed(float speed) {
    currentSpeed = speed;
    SetSpeed();
}

void Enemy::OnFreezeBoost() {
    _agent->speed = 0;
    SetMaterial(_freezeMaterial);
    _animator->speed = 0;
}

void Enemy::StopFreezeBoost() {
    SetMaterial(_defaultMaterial);
    SetSpeed();
    _animator->speed = animatorSpeed;
}

void Enemy::InitializeGateEnemy() {
    _initialSpeed = _agent->speed;
    SetCurrentSpeed(_initialSpeed);
}

// OnCreate reads the health and the agent's speed, so these must be set before it; a later call
// does not change Health or currentSpeed.
void Enemy::SetStats(int health, int damage, float speed, int coinOnKill) {
    _Health = health;
    _damage = damage;
    _coinOnKill = coinOnKill;
    _agent->speed = speed;
}

void Enemy::InsertNewPoint(int x, int y) {
    // The point goes in behind the first cell, so A, B, C becomes A, P, B, C; an empty route
    // simply receives it.
    _pathPoints.insert(_pathPoints.begin() + std::min<std::ptrdiff_t>(1, std::ssize(_pathPoints)), Vec2i(x, y));
}

void Enemy::ChangeMaterial() {
    if (EnemySpawner::IsBonusWave()) SetMaterial(_goldMaterial);
}

void Enemy::SetMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : _skinnedMeshRenderer) {
        if (renderer) renderer->material = material;
    }
}

}  // namespace game
