#pragma once

#include <span>

#include "engine/ui/CanvasDrawList.h"
#include "platform/gl/CanvasAtlas.h"
#include "platform/gl/DrawStats.h"

namespace platform {

/// Draws the canvases' quads over the bound target, in one call for each run of quads that share their state.
class CanvasPainter {
public:
    CanvasPainter();

    /// Quads that models may hide need the scene's depth in the target, and masks need a stencil buffer.
    /// Blending and the depth and stencil tests are left off.
    void Paint(std::span<const engine::CanvasQuad> quads, DrawStats& stats);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 uv;  ///< Across the atlas's page, and the page.
        engine::Color color;
        engine::Vec3 style;  ///< A glyph's edge value and steepness (0 for a sprite), and greyness.
    };

    /// A quad whose picture found no room in the atlas is left empty.
    void BuildVertices(std::span<const engine::CanvasQuad> quads);
    void Apply(const engine::CanvasDrawState& state) const;

    gl::Program _colorProgram{"canvas"};
    gl::Program _maskProgram{"canvas", "#define MASK"};
    gl::VertexArray _vertexArray;
    gl::Buffer _buffer;
    CanvasAtlas _atlas;
    std::vector<Vertex> _vertices;
};

}  // namespace platform
