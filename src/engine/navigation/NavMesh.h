#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The polygons of one built surface, flattened to height 0. Agents share it for as long as they walk it.
class NavMesh {
public:
    /// Null when nothing is walkable.
    static std::shared_ptr<const NavMesh> Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                                                float cellSize, float agentRadius);
    NavMesh();

    dtNavMeshQuery& Query() const { return *_query; }

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}  // namespace engine
