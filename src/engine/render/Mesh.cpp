/*
 * Validates a mesh and measures its box once, at construction, and derives vertex normals from
 * triangles.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Raised before use, so the first mesh gets 1.
std::uint32_t lastSerial = 0;

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _serial(++lastSerial) {
    const auto isStray = [this](std::uint32_t index) { return index >= _vertices.size(); };
    if (_indices.size() % 3 != 0 || std::ranges::any_of(_indices, isStray)) {
        throw std::invalid_argument("A mesh's indices must be whole triangles of its vertices");
    }
    // Starting from a vertex keeps the origin out of a box that does not contain it. An empty mesh
    // keeps a box of zeros.
    if (!_vertices.empty()) _min = _max = _vertices.front().position;
    for (const Vertex& vertex : _vertices) {
        _min = glm::min(_min, vertex.position);
        _max = glm::max(_max, vertex.position);
    }
}

MeshPtr Mesh::WithShadowOf(MeshPtr caster) const {
    // The copy gets a serial of its own, and so does not share batches with the original.
    const auto copy = std::make_shared<Mesh>(_vertices, _indices);
    copy->_shadowCaster = std::move(caster);
    return copy;
}

void RecalculateNormals(std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        // Its length is twice the triangle's area, so larger triangles weigh more in the mean.
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    // Normalizing zero would divide by zero; it occurs for unused vertices and for normals that
    // cancel out.
    for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? Up : glm::normalize(vertex.normal);
}

}  // namespace engine
