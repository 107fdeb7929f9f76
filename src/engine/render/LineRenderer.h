#pragma once

#include "engine/render/Renderer.h"

namespace engine {

enum class LineAlignment {
    View,    ///< Faces the camera: beams and trails.
    Ground,  ///< Faces up: routes.
};

/// An unlit, blended ribbon through points. The material's texture runs along it, u from the first point to the last,
/// in repeats as long as the line is wide. Lines with like materials share a draw call.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(MaterialPtr shared = nullptr) : Renderer(std::move(shared)) {}

    std::vector<Vec3> positions;
    bool worldSpace = true;  ///< Otherwise the positions are local to the object.
    bool loop = false;
    LineAlignment alignment = LineAlignment::View;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor = White;
    Color endColor = White;
    int cornerVertices = 0;  ///< Points added to round each corner; 0 mitres it.
    Vec2 textureScale{1};    ///< An x of 0.5 makes each repeat twice as long.

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    void Draw(DrawListBuilder& builder) const override;
};

}  // namespace engine
