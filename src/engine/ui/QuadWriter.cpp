/*
 * Turns pieces of a graphic into quads in device space. Rectangles, free quads and glyphs go
 * through one append step, which transforms the corners and applies the surrounding alpha,
 * brightness, grey and state; the caller then adds its sprite or glyph. The quads land in a list
 * that the writer only refers to, so that list must outlive it.
 */
#include "engine/ui/QuadWriter.h"

#include "engine/input/Input.h"
#include "engine/ui/Glyph.h"

namespace engine {
namespace {

QuadWriter::Points CornersOf(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, Vec2(max.x, rect.min.y), max, Vec2(rect.min.x, max.y)};
}

}  // namespace

QuadWriter::QuadWriter(std::vector<CanvasQuad>& quads, const Setting& setting) : _quads(quads), _setting(setting) {
    // Device space is 2 wide, hence the halving: a column of length 0.002 along x on a screen 1000
    // pixels wide gives 0.002 * 1000 / 2 = 1 pixel per unit.
    const auto pixelsAlong = [&](int axis) { return glm::length(Vec2(setting.toDevice[axis]) * screen::Size()) / 2; };
    _pixelsPerUnit = std::max(pixelsAlong(0), pixelsAlong(1));
}

void QuadWriter::AddRect(const Brush& brush, const Rect& bounds, const Rect& uv) {
    AddQuad(brush, CornersOf(bounds), CornersOf(uv));
}

void QuadWriter::AddQuad(const Brush& brush, const Points& corners, const Points& uv) {
    CanvasQuad& quad = Append(corners, uv, brush.color);
    quad.sprite = brush.sprite;
    quad.magnification = brush.scale * _pixelsPerUnit;
}

void QuadWriter::AddGlyph(const Glyph& glyph, const Rect& bounds, float swell, Color color) {
    // Most of the field's margin stays empty, and is not worth drawing.
    const float pixelsPerEm = bounds.size.x / glyph.bounds.size.x * _pixelsPerUnit;
    // Cuts the margin down to the swell plus one pixel, as a fraction of the glyph's bounds; a
    // swell that needs the whole margin cuts nothing.
    const Vec2 margin = std::max(Glyph::Spread - swell - 1 / pixelsPerEm, 0.0f) / glyph.bounds.size;
    const Rect uv{margin, 1.0f - 2.0f * margin};
    const Rect trimmed{bounds.min + uv.min * bounds.size, uv.size * bounds.size};

    CanvasQuad& quad = Append(CornersOf(trimmed), CornersOf(uv), color);
    quad.glyph = &glyph;
    quad.magnification = pixelsPerEm;
    quad.swell = swell;
}

// The reference holds only until the next append, which may move the list's storage.
CanvasQuad& QuadWriter::Append(const Points& corners, const Points& uv, Color color) {
    CanvasQuad& quad = _quads.emplace_back();
    for (std::size_t i = 0; i < corners.size(); ++i) quad.corners[i] = _setting.toDevice * Vec4(corners[i], 0, 1);
    quad.uv = uv;
    quad.color = color.Shaded(_setting.brightness).WithAlpha(Clamp01(color.a) * _setting.alpha);
    quad.grey = _setting.grey;
    quad.state = _setting.state;
    return quad;
}

}  // namespace engine
