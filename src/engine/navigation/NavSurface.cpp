/*
 * Builds a fresh mesh, whose new pointer makes agents plan again; unwalkable input leaves none.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"

namespace engine {

void NavSurface::Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
    _mesh = NavMesh::Build(vertices, indices, cellSize, agentRadius);
}

}  // namespace engine
