#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "platform/gl/Gl.h"

namespace engine {
struct CanvasQuad;
}

namespace platform {

struct Bitmap;

/// The textures that all sprites and glyphs are drawn from. Each picture is added when first needed, and a sprite
/// again for every doubling of the size it is seen at, so that it is sharp on any screen. Pictures share a page of
/// 2048 x 2048 pixels until it is full; a frame that needs more opens further pages.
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
    int PageCount() const { return static_cast<int>(_pages.size()); }
    void Bind(int page) const { _pages.at(page).texture.Bind(); }

private:
    /// A row of pictures of similar height.
    struct Shelf {
        engine::Vec2i next;
        int height;
    };
    struct Page {
        Page();
        /// Where a picture of the size goes, or none when the page is full.
        std::optional<engine::Vec2i> Reserve(engine::Vec2i size);

        gl::Texture texture;
        std::vector<Shelf> shelves;
    };
    using Key = std::pair<const void*, int>;  ///< A picture and its resolution.

    /// Places the quads on the first `pageLimit` pages, opening pages up to it.
    std::vector<std::optional<Placement>> PlaceAll(std::span<const engine::CanvasQuad> quads, int pageLimit);
    std::optional<Placement> Find(const engine::CanvasQuad& quad, int pageLimit);
    std::optional<Placement> Add(const Bitmap& bitmap, int pageLimit);
    void Forget();
    void Report(const engine::CanvasQuad& quad);

    std::vector<Page> _pages;
    std::map<Key, Placement> _regions;
    std::set<Key> _reported;  ///< Pictures that were logged as left out.
};

}  // namespace platform
