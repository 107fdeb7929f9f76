/*
 * Rebuilds the lanes on each OnWaveStart event, first turning every route into a band and then
 * dividing the bands for each configured enemy type. The position in both lists is the entrance
 * number, which GetPath relies on.
 */
#include "game/paths/lanes/PathBuilder.h"

#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"

namespace game::CustomPath {

void PathBuilder::OnCreate() {
    Instance = this;
    EventsManager::OnWaveStart.Add(this, &PathBuilder::BuildPath);
}

int PathBuilder::EntranceCount() {
    return EnemySpawner::GetCurrentWaveEntrancesCount();
}

std::vector<Vec3> PathBuilder::GetWorldPoints(int entrance) {
    std::vector<Vec3> points = band::WorldPoints(MyPath::GetPath(entrance));
    std::ranges::reverse(points);
    return points;
}

const std::vector<PathBounds>& PathBuilder::GeneratePathsBounds() {
    _pathBounds.clear();
    for (int entrance = 0; entrance < EntranceCount(); ++entrance) {
        const std::vector<Vec3> points = GetWorldPoints(entrance);
        // One short route discards everything, including the lanes of the wave before, so that no
        // entrance number points at the wrong band.
        if (points.size() < 2) {
            log::Error("Not enough points in LineRenderer.");
            _paths.clear();
            _pathBounds.clear();
            break;
        }
        _pathBounds.push_back(BandAlong(points));
    }
    return _pathBounds;
}

PathBounds PathBuilder::BandAlong(std::span<const Vec3> points) const {
    PathBounds bounds;
    auto state = band::PortalState::Before;
    for (int i = 0; i < std::ssize(points); ++i) {
        UpdateState(state, points, i);
        // A width of 1 reaches 0.5 to either side. Inside a jump both edges fall on the point
        // itself, so all lanes meet there.
        const Vec3 side = band::SideOf(CalculateForward(points, i)) * CalculateWidth(pathWidth, state) * 0.5f;
        bounds.RegisterPathBound({points[i] + side, points[i] - side});
    }
    return bounds;
}

void PathBuilder::GeneratePaths(const std::vector<PathBounds>& bands) {
    // This destroys the old Path objects, so references from GetPath must not be kept across a
    // rebuild.
    _paths.clear();
    for (const auto& [type, lineCount] : enemyPathSetups) {
        for (const PathBounds& bounds : bands) _paths[type].emplace_back(bounds, lineCount);
    }
}

}  // namespace game::CustomPath
