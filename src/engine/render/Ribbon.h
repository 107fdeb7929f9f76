#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class DrawListBuilder;
class Material;

/// A band through points in the world, as lines and trails draw it. Width and colour change evenly along its length.
struct Ribbon {
    std::vector<Vec3> points;
    Vec3 normal;  ///< The way it faces.
    float startWidth;
    float endWidth;
    Color startColor;
    Color endColor;
    bool loop = false;
    int cornerVertices = 0;
    Vec2 textureScale{1};

    void Draw(DrawListBuilder& builder, const Material& material) const;
};

}  // namespace engine
