/*
 * Packs the pictures of canvas quads into the pages of one array texture. `Place` looks up each
 * quad through `PlaceAll` and `Find`; a new picture is rasterised, given a gutter, and put by
 * `Add` on the first page whose shelves can take it. Its pixels wait in `_pending` until `Paste`
 * uploads them at the end of `Place`, so the returned placements are ready to draw. Uploading
 * needs a current GL context, from the constructor on.
 */
#include "platform/gl/CanvasAtlas.h"

#include "engine/core/Log.h"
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
/// Four pages are 64 MB of texture; the fullest screen of the game needs less than two.
constexpr int MaxPages = 4;
constexpr int Gutter = 1;  ///< Clear pixels around each picture.
constexpr float SmallestSprite = 16;
constexpr float LargestSprite = 768;

/// The power of two by which the sprite's own size is multiplied.
int Resolution(const engine::Sprite& sprite, float magnification) {
    // Rounds up to a whole doubling, within limits on the longest side in pixels. A 100 x 50
    // sprite seen at 1.5 needs log2(1.35) = 0.43, so 1, and is rasterised at 200 x 100. The factor
    // 0.9 lets a picture be stretched by up to a ninth before the next doubling.
    const float longest = std::max(sprite.size.x, sprite.size.y);
    const float wanted = std::ceil(std::log2(std::max(SmallestSprite / longest, magnification * 0.9f)));
    // The upper limit wins, and can be negative: a sprite 2000 long gets floor(log2(0.384)) = -2
    // and is rasterised 500 long.
    return static_cast<int>(std::min(wanted, std::floor(std::log2(LargestSprite / longest))));
}

/// The picture and the resolution that the quad shows.
std::pair<const void*, int> KeyOf(const engine::CanvasQuad& quad) {
    if (quad.sprite) return {quad.sprite, Resolution(*quad.sprite, quad.magnification)};
    // Plain colour has neither sprite nor glyph, so all such quads share the key of null and 0.
    return {quad.glyph, 0};
}

std::string NameOf(const engine::CanvasQuad& quad) {
    if (quad.sprite) return quad.sprite->file;
    if (quad.glyph) return fmt::format("the glyph U+{:04X}", static_cast<std::uint32_t>(quad.glyph->character));
    return "plain colour";
}

Bitmap Rasterise(const engine::Sprite& sprite, int resolution) {
    Bitmap bitmap = LoadSvg(sprite.file, Vec2i(glm::ceil(sprite.size * std::ldexp(1.0f, resolution))));
    bitmap.Premultiply();
    return bitmap;
}

Bitmap Rasterise(const engine::Glyph& glyph) {
    Bitmap bitmap{glyph.fieldSize};
    // Each one-byte distance fills all four channels, so glyphs fit the same RGBA texture as
    // sprites.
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
    // The new bitmap starts out all zero, so only the picture's own rows are copied: one 10 wide
    // begins at pixel 13 of a padded bitmap 12 wide.
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(bitmap.rgba.begin() + 4 * row * bitmap.size.x, 4 * bitmap.size.x,
                    padded.rgba.begin() + 4 * ((row + Gutter) * size.x + Gutter));
    }
    return padded;
}

}  // namespace

std::optional<Vec2i> CanvasAtlas::Page::Reserve(Vec2i size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A shelf takes pictures from two thirds of its height up to the whole, so one 30 high
        // takes 20 to 30. Lower ones would waste the space above or below them.
        const bool similar = size.y <= candidate.height && size.y * 3 >= candidate.height * 2;
        return similar && candidate.next.x + size.x <= AtlasSize;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + size.y > AtlasSize) return std::nullopt;
        shelf = shelves.insert(shelf, {{0, top}, size.y});
    }
    return std::exchange(shelf->next, shelf->next + Vec2i(size.x, 0));
}

CanvasAtlas::CanvasAtlas() : _pages(1) {
    Paste();
}

void CanvasAtlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture.Id());
}

std::vector<std::optional<CanvasAtlas::Placement>> CanvasAtlas::Place(std::span<const engine::CanvasQuad> quads) {
    std::vector<std::optional<Placement>> placements = PlaceAll(quads, static_cast<int>(_pages.size()));
    // A picture that was left out before does not set off another packing in every frame.
    bool settled = true;
    for (std::size_t i = 0; i < quads.size(); ++i) settled &= placements[i] || _reported.contains(KeyOf(quads[i]));

    if (!settled) {
        // Pictures of earlier frames fill the pages. Those of this frame alone are packed afresh, from the first page
        // on. The pages stay: the screen that needed them tends to return.
        Forget();
        placements = PlaceAll(quads, MaxPages);
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (!placements[i]) Report(quads[i]);
        }
    }
    Paste();
    return placements;
}

std::vector<std::optional<CanvasAtlas::Placement>> CanvasAtlas::PlaceAll(std::span<const engine::CanvasQuad> quads,
                                                                         int pageLimit) {
    std::vector<std::optional<Placement>> placements;
    placements.reserve(quads.size());
    for (const engine::CanvasQuad& quad : quads) placements.push_back(Find(quad, pageLimit));
    return placements;
}

std::optional<CanvasAtlas::Placement> CanvasAtlas::Find(const engine::CanvasQuad& quad, int pageLimit) {
    const Key key = KeyOf(quad);
    if (const auto known = _regions.find(key); known != _regions.end()) return known->second;

    std::optional<Placement> placement = Add(Rasterise(quad, key.second), pageLimit);
    if (!placement) return std::nullopt;
    // Shrinks plain colour's region to the middle of its 3 x 3 white block, so that filtering
    // never reaches the clear gutter.
    if (!key.first) placement->region = Rect{placement->region.Center(), Vec2(0)};
    return _regions[key] = *placement;
}

std::optional<CanvasAtlas::Placement> CanvasAtlas::Add(const Bitmap& bitmap, int pageLimit) {
    Bitmap padded = WithGutter(bitmap);
    if (padded.size.x > AtlasSize || padded.size.y > AtlasSize) return std::nullopt;
    for (int page = 0; page < pageLimit; ++page) {
        if (page == static_cast<int>(_pages.size())) _pages.emplace_back();
        if (const std::optional<Vec2i> at = _pages[page].Reserve(padded.size)) {
            _pending.push_back({page, *at, std::move(padded)});
            // Rows run downwards, so the lower left corner has the larger y: a picture 10 x 20 at
            // (0, 0) gives (1, 21) and the size (10, -20), before the division into texture
            // coordinates.
            const Vec2 lowerLeft = *at + Gutter + Vec2i(0, bitmap.size.y);
            const Vec2 size(bitmap.size.x, -bitmap.size.y);
            return Placement{page, {lowerLeft / float{AtlasSize}, size / float{AtlasSize}}};
        }
    }
    return std::nullopt;
}

void CanvasAtlas::Paste() {
    Bind();
    const int pages = static_cast<int>(_pages.size());
    if (_layers < pages) {
        // A deeper texture starts blank, which loses nothing: pages are only opened after everything was forgotten.
        _layers = pages;
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, AtlasSize, AtlasSize, _layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Pending& picture : _pending) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, picture.at.x, picture.at.y, picture.page, picture.padded.size.x,
                        picture.padded.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.padded.rgba.data());
    }
    _pending.clear();
}

void CanvasAtlas::Forget() {
    // The shelves go but the old pixels stay in the texture. A new picture's clear gutter is
    // uploaded with it and overwrites what lay right around it. Pending pictures must go too, or
    // `Paste` would still upload them into space that is being given out again.
    for (Page& page : _pages) page.shelves.clear();
    _pending.clear();
    _regions.clear();
}

void CanvasAtlas::Report(const engine::CanvasQuad& quad) {
    if (_reported.insert(KeyOf(quad)).second) {
        engine::log::Warning("The canvas has no room left for {}, which is left out", NameOf(quad));
    }
}

}  // namespace platform
