#pragma once

#include <map>
#include <vector>

#include "game/enemies/EnemyType.h"
#include "game/paths/RouteBand.h"
#include "game/paths/lanes/Path.h"

namespace game::CustomPath {

struct EnemySpecificPathSetup {
    EnemyType enemyType;
    int lineCount;
};

/// Lays lanes along the routes when a wave starts, for units that move without a navigation mesh.
class PathBuilder : public Component {
public:
    static inline Ref<PathBuilder> Instance;

    float pathWidth = 1;  ///< World units.
    /// Each type at most once.
    std::vector<EnemySpecificPathSetup> enemyPathSetups;

    void BuildPath() { GeneratePaths(GeneratePathsBounds()); }
    /// A band for each entrance, or none at all when a route is too short to have one.
    const std::vector<PathBounds>& GeneratePathsBounds();
    void GeneratePaths(const std::vector<PathBounds>& bands);
    Path& GetPath(int entrance, EnemyType type) { return _paths.at(type).at(entrance); }

    static int EntranceCount();
    /// From the lead-in point to the castle.
    static std::vector<Vec3> GetWorldPoints(int entrance);
    static void UpdateState(band::PortalState& state, std::span<const Vec3> points, int index) {
        state = band::NextState(state, points, index);
    }
    static Vec3 CalculateForward(std::span<const Vec3> points, int index) { return band::ForwardAt(points, index); }
    static float CalculateWidth(float baseWidth, band::PortalState state) {
        return band::IsInJump(state) ? 0 : baseWidth;
    }

private:
    void OnCreate() override;
    PathBounds BandAlong(std::span<const Vec3> points) const;

    std::map<EnemyType, std::vector<Path>> _paths;
    std::vector<PathBounds> _pathBounds;
};

}  // namespace game::CustomPath
