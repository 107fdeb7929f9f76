/*
 * At each wave start, turns every route into a ribbon of triangles and builds a navigation surface
 * from it shortly afterwards. Old surface data is removed first, then each route's points are
 * stored and meshed at once. Route i uses slot i throughout, so there must be a surface for every
 * route.
 */
#include "game/paths/LineToMesh.h"

#include "engine/navigation/NavSurface.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "game/paths/RouteBand.h"

namespace game {

void LineToMesh::OnCreate() {
    meshFilters.resize(_surface.size());
    EventsManager::OnWaveStart.Add(this, &LineToMesh::OnWaveStart);
}

void LineToMesh::OnWaveStart() {
    _positions.clear();
    for (const Ref<NavSurface>& surface : _surface) surface->RemoveData();
    for (int i = 0; i < EnemySpawner::GetCurrentWaveEntrancesCount(); ++i) {
        _positions.push_back(band::WorldPoints(MyPath::GetPath(i)));
        GenerateMesh(i);
        const auto build = [this, i] { BuildSurface(i); };
        // The index is captured by value because the loop has moved on when the call runs.
        tween::DelayedCall(this, 0.1f, build, Clock::Unscaled);
    }
}

void LineToMesh::BuildSurface(int index) {
    const Ribbon& ribbon = meshFilters.at(index);
    _surface.at(index)->Build(ribbon.vertices, ribbon.triangles);
}

void LineToMesh::GenerateMesh(int j) {
    const std::vector<Vec3>& points = _positions.at(j);
    const int count = static_cast<int>(points.size());
    // Also keeps `count - 1` from being zero in the division below.
    if (count < 2) {
        log::Error("Not enough points in LineRenderer.");
        return;
    }
    Ribbon ribbon;
    auto state = band::PortalState::Before;
    for (int i = 0; i < count; ++i) {
        state = band::NextState(state, points, i);
        // Zero width inside a portal jump leaves its triangles without area.
        const float halfWidth = band::IsInJump(state) ? 0 : i < count - 2 ? width / 2 : width;
        const Vec3 side = band::SideOf(band::ForwardAt(points, i)) * halfWidth;
        const float along = static_cast<float>(i) / (count - 1);
        ribbon.vertices.insert(ribbon.vertices.end(), {points[i] + side, points[i] - side});
        ribbon.uvs.insert(ribbon.uvs.end(), {{along, 1}, {along, 0}});
        if (i == count - 1) break;
        // Joins this pair of vertices to the next: for i = 1 the corners are 2, 4, 3 and 3, 4, 5.
        for (const int corner : {0, 2, 1, 1, 2, 3}) ribbon.triangles.push_back(2 * i + corner);
    }
    meshFilters.at(j) = std::move(ribbon);
}

}  // namespace game
