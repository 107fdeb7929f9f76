#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

/// Walkable ground, built at run time from triangles. Surfaces never join, even where they overlap.
class NavSurface : public Listed<NavSurface> {
public:
    int id = 0;                 ///< Agents choose their surface by it.
    float cellSize = 0.125f;    ///< World units; finer follows the triangles more closely and builds more slowly.
    float agentRadius = 0.25f;  ///< How far the walkable ground stays from the edges.

    /// Replaces the ground. Vertices are in world space, and triangles may face either way.
    void Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
    void RemoveData() { _mesh.reset(); }
    bool HasData() const { return _mesh != nullptr; }

private:
    friend class NavAgent;
    std::shared_ptr<const NavMesh> _mesh;
};

}  // namespace engine
