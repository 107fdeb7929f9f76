#pragma once

#include "platform/gl/DrawStats.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/ShadowMap.h"

namespace platform {

/// Draws the batches of a draw list: first their shadows, into a map of its own, then the batches themselves.
class ScenePainter {
public:
    explicit ScenePainter(Quality quality);

    /// Leaves another framebuffer bound.
    void PaintShadows(const engine::DrawList& list, DrawStats& stats);
    /// Clears the bound framebuffer and draws into it.
    void Paint(const engine::DrawList& list, DrawStats& stats);

private:
    void SetFrameUniforms(const engine::DrawList& list);
    const gl::Program& MeshProgramFor(const engine::Batch& batch) const;
    /// A plain white one for no name. A file that cannot be read is logged once, and is white too.
    const gl::Texture& TextureNamed(const std::string& asset);
    void DrawInstances(const engine::MeshPtr& mesh, const engine::Batch& batch, DrawStats& stats);
    void DrawTriangles(const engine::Batch& batch, DrawStats& stats);

    ShadowMap _shadows;
    MeshCache _meshes;
    std::map<std::string, gl::Texture> _textures;
    gl::Program _lit;
    gl::Program _litTextured;
    gl::Program _unlit{"mesh"};
    gl::Program _unlitTextured{"mesh", "#define TEXTURED"};
    gl::Program _sheet{"sheet"};
    gl::VertexArray _sheetLayout;
    gl::Buffer _sheetVertices;
};

}  // namespace platform
