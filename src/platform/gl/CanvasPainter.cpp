/*
 * Writes quads into one vertex buffer in list order and draws each run of equal state with one
 * call. Paint first has the atlas place the pictures and the vertices built, then uploads them and
 * walks the runs. Every quad takes six vertices, so its index times six finds its first vertex.
 */
#include "platform/gl/CanvasPainter.h"

#include "engine/ui/Glyph.h"

namespace platform {
namespace {

using engine::CanvasQuad;
using engine::StencilUse;

// Corners must run round the quad, since both triangles share the diagonal from 0 to 2.
constexpr std::array TriangleCorners{0, 1, 2, 0, 2, 3};

// Swell lowers the edge value and so fattens a glyph. Were Spread 4, the field would span 8, a
// swell of 2 would move the edge from 0.5 to 0.25, and a magnification of 3 would give a steepness
// of 24.
engine::Vec3 StyleOf(const CanvasQuad& quad) {
    constexpr float EmsAcrossField = 2 * engine::Glyph::Spread;
    return {0.5f - quad.swell / EmsAcrossField, quad.glyph ? quad.magnification * EmsAcrossField : 0, quad.grey};
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

CanvasPainter::CanvasPainter() {
    _vertexArray.Bind();
    _buffer.Bind();
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, uv));
    gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    gl::FloatAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, style));
    glBindVertexArray(0);
}

void CanvasPainter::Paint(std::span<const CanvasQuad> quads, DrawStats& stats) {
    if (quads.empty()) return;
    BuildVertices(quads);
    _vertexArray.Bind();
    _buffer.Upload(_vertices);
    _atlas.Bind();
    // Cleared at most once a call, as later runs rely on the levels that earlier masks left.
    if (std::ranges::any_of(quads, [](const CanvasQuad& quad) { return quad.state.stencil != StencilUse::None; })) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // For states A, A, B the first run draws 12 vertices from 0 and the second 6 from 12. Only
    // neighbours are joined, which keeps the list's order of blending.
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        while (end < quads.size() && quads[end].state == quads[first].state) ++end;
        Apply(quads[first].state);
        const auto count = static_cast<GLsizei>((end - first) * TriangleCorners.size());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * TriangleCorners.size()), count);
        stats.Count(count / 3);
    }

    // Turns colour writes on again if the last run was a mask.
    Apply({});
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void CanvasPainter::BuildVertices(std::span<const CanvasQuad> quads) {
    const std::vector<std::optional<CanvasAtlas::Placement>> placements = _atlas.Place(quads);
    _vertices.clear();
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const CanvasQuad& quad = quads[q];
        const std::optional<CanvasAtlas::Placement>& placement = placements[q];
        if (!placement) {
            // Six equal vertices cover no area, yet keep the later quads at their expected
            // offsets.
            _vertices.insert(_vertices.end(), TriangleCorners.size(), Vertex{});
            continue;
        }
        const engine::Rect& region = placement->region;
        const engine::Vec3 style = StyleOf(quad);
        for (const int i : TriangleCorners) {
            const engine::Vec3 uv(region.min + quad.uv[i] * region.size, static_cast<float>(placement->page));
            _vertices.push_back({quad.corners[i], uv, quad.color, style});
        }
    }
}

void CanvasPainter::Apply(const engine::CanvasDrawState& state) const {
    const bool pushes = state.stencil == StencilUse::PushMask;
    const bool isMask = pushes || state.stencil == StencilUse::PopMask;
    (isMask ? _maskProgram : _colorProgram).Use();
    glColorMask(!isMask, !isMask, !isMask, !isMask);
    SetEnabled(GL_DEPTH_TEST, state.depthTest);
    SetEnabled(GL_STENCIL_TEST, state.stencil != StencilUse::None);
    // A push at level 0 raises 0 to 1 where it is drawn, and a pop at level 1 lowers it again. A
    // nested push at level 1 therefore marks only what lies inside the outer mask.
    glStencilFunc(state.stencil == StencilUse::Outside ? GL_NOTEQUAL : GL_EQUAL, state.stencilLevel, 0xff);
    const GLenum change = pushes ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? change : GL_KEEP);
}

}  // namespace platform
