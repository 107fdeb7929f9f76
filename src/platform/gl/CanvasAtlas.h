#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "platform/gl/Gl.h"
#include "platform/gl/SvgImage.h"

namespace engine {
struct CanvasQuad;
}

namespace platform {

/// The texture that all sprites and glyphs are drawn from. Each picture is added when first needed, and a sprite
/// again for every doubling of the size it is seen at, so that it is sharp on any screen. The texture is an array of
/// pages of 2048 x 2048 pixels: pictures share the pages in hand until they are full, and a frame that needs more
/// opens further pages. Quads on different pages still share a draw.
class CanvasAtlas {
public:
    /// Where a quad's picture lies: on which page, and from its lower left corner there (the height is negative).
    struct Placement {
        int page = 0;
        engine::Rect region;
    };

    CanvasAtlas();

    /// The placements of the quads' pictures, in their order. When the pages in hand are full, every picture is
    /// forgotten and the quads' own are placed again, on as many pages as they need. A picture that still finds no
    /// room has none, and is logged once.
    std::vector<std::optional<Placement>> Place(std::span<const engine::CanvasQuad> quads);
    /// To unit 0, as a two-dimensional array.
    void Bind() const;

private:
    /// A row of pictures of similar height.
    struct Shelf {
        engine::Vec2i next;
        int height;
    };
    struct Page {
        /// Where a picture of the size goes, or none when the page is full.
        std::optional<engine::Vec2i> Reserve(engine::Vec2i size);

        std::vector<Shelf> shelves;
    };
    /// A picture that has its place, and waits to be copied into the texture.
    struct Pending {
        int page;
        engine::Vec2i at;
        Bitmap padded;
    };
    using Key = std::pair<const void*, int>;  ///< A picture and its resolution.

    /// Places the quads on the first `pageLimit` pages, opening pages up to it.
    std::vector<std::optional<Placement>> PlaceAll(std::span<const engine::CanvasQuad> quads, int pageLimit);
    std::optional<Placement> Find(const engine::CanvasQuad& quad, int pageLimit);
    std::optional<Placement> Add(const Bitmap& bitmap, int pageLimit);
    /// Copies the pending pictures in, after making the texture as deep as the pages.
    void Paste();
    void Forget();
    void Report(const engine::CanvasQuad& quad);

    gl::Texture _texture;
    int _layers = 0;  ///< Of the texture, which may have more than the pages in use.
    std::vector<Page> _pages;
    std::vector<Pending> _pending;
    std::map<Key, Placement> _regions;
    std::set<Key> _reported;  ///< Pictures that were logged as left out.
};

}  // namespace platform
