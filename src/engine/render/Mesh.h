#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color = White;
    Vec2 uv{0};      ///< From the texture's lower left corner.
    float glow = 0;  ///< 1 ignores light and shadow.
};

/// Triangles that never change. Everything that shows the same mesh with like materials is drawn in one call, so build
/// a model once and share it. A triangle (a, b, c) faces along cross(b - a, c - a); its back is not drawn.
class Mesh {
public:
    /// Throws when an index names no vertex or the last triangle is incomplete.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// The corners of the box around it.
    Vec3 Min() const { return _min; }
    Vec3 Max() const { return _max; }
    /// The simpler mesh that casts its shadow for it, or null.
    const std::shared_ptr<const Mesh>& ShadowCaster() const { return _shadowCaster; }
    /// A copy whose shadow is cast by `caster`, for what comes in crowds. The caster must lie inside the mesh, or it
    /// would shade it; one without triangles casts none.
    std::shared_ptr<const Mesh> WithShadowOf(std::shared_ptr<const Mesh> caster) const;
    /// Never reused; later meshes have higher ones.
    std::uint32_t Serial() const { return _serial; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Vec3 _min{0};
    Vec3 _max{0};
    std::uint32_t _serial;
    std::shared_ptr<const Mesh> _shadowCaster;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Gives each vertex the mean direction of the triangles that share it.
void RecalculateNormals(std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

}  // namespace engine
