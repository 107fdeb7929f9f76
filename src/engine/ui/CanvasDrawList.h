#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct Glyph;
struct Sprite;

enum class StencilUse {
    None,
    Inside,    ///< Drawn where the stencil holds the level.
    Outside,   ///< Drawn where it does not.
    PushMask,  ///< Not seen: raises the stencil from the level by one.
    PopMask,   ///< Not seen: lowers it from the level by one.
};

/// What must be equal for quads to be drawn together.
struct CanvasDrawState {
    bool depthTest = false;
    StencilUse stencil = StencilUse::None;
    int stencilLevel = 0;

    bool operator==(const CanvasDrawState&) const = default;
};

/// A convex piece of a sprite or a glyph; with neither, of plain colour.
struct CanvasQuad {
    std::array<Vec3, 4> corners;  ///< In OpenGL's normalised device coordinates.
    std::array<Vec2, 4> uv;       ///< 0 to 1 across the picture, y up.
    const Sprite* sprite = nullptr;
    const Glyph* glyph = nullptr;
    Color color;
    float magnification = 1;  ///< Screen pixels per unit of the sprite, or per em.
    float swell = 0;          ///< Ems by which the glyph is thickened.
    bool grey = false;
    CanvasDrawState state;
};

/// Everything that the canvases show, in drawing order.
struct CanvasDrawList {
    std::vector<CanvasQuad> world;
    std::vector<CanvasQuad> screen;
};

/// Replaces the list's content with what is visible now.
void CollectCanvases(CanvasDrawList& list);

}  // namespace engine
