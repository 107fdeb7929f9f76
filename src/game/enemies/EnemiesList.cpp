/*
 * Keeps a registry of targets and answers distance queries on it. The queries go through Nearest,
 * which leaves its answer in the shared _tmpEnemies, and Fill or a copy then carries it to the
 * caller. The next query overwrites that buffer, so a reference to it must not be kept.
 */
#include "game/enemies/EnemiesList.h"

#include <limits>

#include "engine/core/StaticReset.h"

namespace game {
namespace {

using Target = EnemiesList::Target;
using Measured = std::vector<EnemiesList::EnemyDistanceInfo>;

constexpr float Anywhere = std::numeric_limits<float>::infinity();

EnemiesList::Targets _enemyList;
Measured _tmpEnemies;
const StaticReset reset(_enemyList);

/// Every tower asks in every step, so this keeps only the best `number` as it goes and never sorts the whole registry.
const Measured& Nearest(Vec3 point, float minDistance, float maxDistance, int number,
                        std::span<const Target> except = {}) {
    const std::size_t limit = number > 0 ? static_cast<std::size_t>(number) : _enemyList.size();
    _tmpEnemies.clear();
    for (const Target& enemy : _enemyList) {
        const IDamageableEnemy* alive = enemy.Get();
        if (!alive) continue;
        const float distance = alive->GetDistanceFromPoint(point);
        if (distance > maxDistance || distance < minDistance) continue;
        if (std::ranges::find(except, enemy) != except.end()) continue;

        // upper_bound places an equal distance after those already held, which keeps the
        // registry's order among ties.
        const auto place = std::ranges::upper_bound(_tmpEnemies, distance, {}, &Measured::value_type::Distance);
        _tmpEnemies.insert(place, {distance, enemy});
        if (_tmpEnemies.size() > limit) _tmpEnemies.pop_back();
        // Once the list is full, its worst distance becomes the bound. With a limit of 2 and
        // distances 5, 3, 4, the list goes 5, then 3 and 5, then 3 and 4, and the bound falls from
        // 5 to 4.
        if (_tmpEnemies.size() == limit) maxDistance = _tmpEnemies.back().Distance;
    }
    return _tmpEnemies;
}

void Fill(EnemiesList::Targets& enemies, const Measured& measured) {
    enemies.clear();
    for (const auto& entry : measured) enemies.push_back(entry.Enemy);
}

}  // namespace

void EnemiesList::Initialize() {
    _enemyList.clear();
}

void EnemiesList::Add(Target enemy) {
    _enemyList.push_back(enemy);
}

void EnemiesList::Remove(Target enemy) {
    const auto found = std::ranges::find(_enemyList, enemy);
    if (found != _enemyList.end()) _enemyList.erase(found);
}

int EnemiesList::EnemyCount() {
    return static_cast<int>(_enemyList.size());
}

void EnemiesList::GetEnemiesFromPoint(Vec3 point, float distance, int number, Targets& enemies,
                                      std::span<const Target> except) {
    // Nearest has finished with except before Fill clears enemies, so both may refer to the same
    // vector.
    Fill(enemies, Nearest(point, 0, distance, number, except));
}

void EnemiesList::GetEnemiesFromRing(Vec3 point, float minDistance, float maxDistance, int number, Targets& enemies) {
    Fill(enemies, Nearest(point, minDistance, maxDistance, number));
}

EnemiesList::Targets EnemiesList::GetEnemiesFromPoint(Vec3 point, float distance, int number) {
    // The measured list holds its own references, so the registry can be refilled from it; entries
    // whose enemy is gone drop out.
    Fill(_enemyList, Nearest(point, 0, Anywhere, 0));
    Targets found;
    GetEnemiesFromPoint(point, distance, number, found);
    return found;
}

void EnemiesList::DoDamageAreaOfPoint(Vec3 point, float distance, float damage) {
    // The loop runs over a separate list, so a Remove during the damage does not disturb it.
    for (const Target& enemy : GetEnemiesFromPoint(point, distance, 0)) {
        enemy->GetDamage(damage, BulletType::usual, false);
    }
}

Measured EnemiesList::OrderEnemiesExcept(Vec3 point, std::span<const Target> except) {
    return Nearest(point, 0, Anywhere, 0, except);
}

}  // namespace game
