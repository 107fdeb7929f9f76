#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "platform/gl/Gl.h"

namespace platform {

/// The driver's copy of each mesh that has been drawn, kept for as long as the mesh exists.
class MeshCache {
public:
    /// Binds a mesh with a batch's instances.
    void Bind(const engine::MeshPtr& mesh, const engine::Batch& batch);
    void ForgetUnused();

private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> mesh;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        gl::Buffer instances;

        explicit Entry(const engine::MeshPtr& source);
    };

    std::map<std::uint32_t, Entry> _entries;  ///< By the mesh's serial.
};

}  // namespace platform
