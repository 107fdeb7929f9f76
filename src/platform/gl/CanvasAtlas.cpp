#include "platform/gl/CanvasAtlas.h"

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/Sprite.h"
#include "platform/gl/SvgImage.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec2i;

constexpr int AtlasSize = 2048;
constexpr int Gutter = 1;  ///< Clear pixels around each picture.
constexpr float SmallestSprite = 16;
constexpr float LargestSprite = 768;

/// The power of two by which the sprite's own size is multiplied.
int Resolution(const engine::Sprite& sprite, float magnification) {
    const float longest = std::max(sprite.size.x, sprite.size.y);
    const float wanted = std::ceil(std::log2(std::max(SmallestSprite / longest, magnification * 0.9f)));
    return static_cast<int>(std::min(wanted, std::floor(std::log2(LargestSprite / longest))));
}

Bitmap Rasterise(const engine::Sprite& sprite, int resolution) {
    Bitmap bitmap = LoadSvg(sprite.file, Vec2i(glm::ceil(sprite.size * std::ldexp(1.0f, resolution))));
    bitmap.Premultiply();
    return bitmap;
}

Bitmap Rasterise(const engine::Glyph& glyph) {
    Bitmap bitmap{glyph.fieldSize};
    for (const std::uint8_t distance : glyph.MakeField()) bitmap.rgba.insert(bitmap.rgba.end(), 4, distance);
    return bitmap;
}

Bitmap Rasterise(const engine::CanvasQuad& quad, int resolution) {
    if (quad.sprite) return Rasterise(*quad.sprite, resolution);
    if (quad.glyph) return Rasterise(*quad.glyph);
    return {{3, 3}, std::vector<std::uint8_t>(3 * 3 * 4, 255)};
}

Bitmap WithGutter(const Bitmap& bitmap) {
    const Vec2i size = bitmap.size + 2 * Gutter;
    Bitmap padded{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(bitmap.rgba.begin() + 4 * row * bitmap.size.x, 4 * bitmap.size.x,
                    padded.rgba.begin() + 4 * ((row + Gutter) * size.x + Gutter));
    }
    return padded;
}

}  // namespace

CanvasAtlas::CanvasAtlas() {
    _texture.Upload(Vec2i(AtlasSize), nullptr, {});
}

std::optional<Rect> CanvasAtlas::Find(const engine::CanvasQuad& quad) {
    const void* picture = quad.sprite ? static_cast<const void*>(quad.sprite) : quad.glyph;
    const int resolution = quad.sprite ? Resolution(*quad.sprite, quad.magnification) : 0;
    if (const auto known = _regions.find({picture, resolution}); known != _regions.end()) return known->second;

    std::optional<Rect> region = Add(Rasterise(quad, resolution));
    if (!region) return std::nullopt;
    if (!picture) region = Rect{region->Center(), Vec2(0)};
    return _regions[{picture, resolution}] = *region;
}

void CanvasAtlas::Clear() {
    _shelves.clear();
    _regions.clear();
}

std::optional<Rect> CanvasAtlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = WithGutter(bitmap);
    const std::optional<Vec2i> at = Reserve(padded.size);
    if (!at) return std::nullopt;
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.rgba.data());
    const Vec2 lowerLeft = *at + Gutter + Vec2i(0, bitmap.size.y);
    return Rect{lowerLeft / float{AtlasSize}, Vec2(bitmap.size.x, -bitmap.size.y) / float{AtlasSize}};
}

std::optional<Vec2i> CanvasAtlas::Reserve(Vec2i size) {
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        const bool similar = size.y <= candidate.height && size.y * 3 >= candidate.height * 2;
        return similar && candidate.next.x + size.x <= AtlasSize;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + size.y > AtlasSize) return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->next, shelf->next + Vec2i(size.x, 0));
}

}  // namespace platform
