#pragma once

#include "engine/ui/CanvasDrawList.h"

namespace engine {

/// What a piece of an image is filled with.
struct Brush {
    const Sprite* sprite = nullptr;  ///< Null for plain colour.
    float scale = 1;                 ///< Units of the graphic per unit of the sprite.
    Color color;
};

/// Takes a graphic's pieces, in its object's own space, and appends them to a draw list.
class QuadWriter {
public:
    using Points = std::array<Vec2, 4>;

    /// What the objects around a graphic do to it.
    struct Setting {
        Mat4 toDevice;
        float alpha = 1;
        float brightness = 1;
        bool grey = false;
        CanvasDrawState state;
    };

    QuadWriter(std::vector<CanvasQuad>& quads, const Setting& setting);

    void AddRect(const Brush& brush, const Rect& bounds, const Rect& uv = {Vec2(0), Vec2(1)});
    void AddQuad(const Brush& brush, const Points& corners, const Points& uv);
    void AddGlyph(const Glyph& glyph, const Rect& bounds, float swell, Color color);

private:
    CanvasQuad& Append(const Points& corners, const Points& uv, Color color);

    std::vector<CanvasQuad>& _quads;
    Setting _setting;
    float _pixelsPerUnit;
};

}  // namespace engine
