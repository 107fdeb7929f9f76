/*
 * Uploads a mesh's vertices and indices once, at its first use, and refills the instance buffer at
 * each bind. Entries hold meshes weakly, so they never keep one alive.
 */
#include "platform/gl/MeshCache.h"

namespace platform {

using engine::MeshInstance;
using engine::Vertex;

MeshCache::Entry::Entry(const engine::MeshPtr& source) : mesh(source) {
    layout.Bind();
    // The vertex array records the index buffer, so it must be bound before this upload.
    indices.Upload(source->Indices(), GL_STATIC_DRAW);

    vertices.Upload(source->Vertices(), GL_STATIC_DRAW);
    // Attribute 3 reads uv and glow together as three floats.
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, uv) + sizeof(engine::Vec2));
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    gl::FloatAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, uv));

    instances.Bind();
    // Were gloss at byte 80, five vectors would fill locations 4 to 8, and gloss with the two
    // floats after it location 9.
    constexpr int vectors = offsetof(MeshInstance, gloss) / sizeof(engine::Vec4);
    for (int i = 0; i < vectors; ++i) gl::FloatAttribute(4 + i, 4, sizeof(MeshInstance), i * sizeof(engine::Vec4), 1);
    gl::FloatAttribute(4 + vectors, 3, sizeof(MeshInstance), offsetof(MeshInstance, gloss), 1);
}

void MeshCache::Bind(const engine::MeshPtr& mesh, const engine::Batch& batch) {
    const Entry& entry = _entries.try_emplace(mesh->Serial(), mesh).first->second;
    entry.layout.Bind();
    entry.instances.Upload(batch.instances);
}

void MeshCache::ForgetUnused() {
    std::erase_if(_entries, [](const auto& item) { return item.second.mesh.expired(); });
}

}  // namespace platform
