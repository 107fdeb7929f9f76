#pragma once

#include <span>
#include <vector>

#include "game/enemies/IDamageableEnemy.h"

namespace game {

/// The enemies that towers may target. Queries answer nearest first, and in the registry's order at equal distances.
/// Bounds are inclusive, and a `number` of 0 or less sets no limit.
class EnemiesList {
public:
    using Target = Ref<IDamageableEnemy>;
    using Targets = std::vector<Target>;

    struct EnemyDistanceInfo {
        float Distance;
        Target Enemy;
    };

    /// Empties the registry.
    static void Initialize();
    static void Add(Target enemy);
    static void Remove(Target enemy);
    static int EnemyCount();
    static bool AnyEnemy() { return EnemyCount() > 0; }

    /// These replace the contents of `enemies`, and allocate nothing once it has grown: keep it between calls.
    static void GetEnemiesFromPoint(Vec3 point, float distance, int number, Targets& enemies,
                                    std::span<const Target> except = {});
    static void GetEnemiesFromRing(Vec3 point, float minDistance, float maxDistance, int number, Targets& enemies);

    /// Also leaves the registry sorted by distance from the point.
    static Targets GetEnemiesFromPoint(Vec3 point, float distance, int number);
    static void DoDamageAreaOfPoint(Vec3 point, float distance, float damage);

    static std::vector<EnemyDistanceInfo> OrderEnemies(Vec3 point) { return OrderEnemiesExcept(point, {}); }
    static std::vector<EnemyDistanceInfo> OrderEnemiesExcept(Vec3 point, std::span<const Target> except);
};

}  // namespace game
