#pragma once

#include <map>
#include <optional>

#include "platform/gl/Gl.h"

namespace engine {
struct CanvasQuad;
}

namespace platform {

struct Bitmap;

/// The one texture that all sprites and glyphs are drawn from. Each is added when first needed, and a sprite again for
/// every doubling of the size it is seen at, so that it is sharp on any screen.
class CanvasAtlas {
public:
    CanvasAtlas();

    /// Where the quad's picture lies, from its lower left corner: the height is negative. None when the atlas is full.
    std::optional<engine::Rect> Find(const engine::CanvasQuad& quad);
    /// Makes room by forgetting everything.
    void Clear();
    void Bind() const { _texture.Bind(); }

private:
    /// A row of pictures of similar height.
    struct Shelf {
        engine::Vec2i next;
        int height;
    };

    std::optional<engine::Rect> Add(const Bitmap& bitmap);
    std::optional<engine::Vec2i> Reserve(engine::Vec2i size);

    gl::Texture _texture;
    std::vector<Shelf> _shelves;
    std::map<std::pair<const void*, int>, engine::Rect> _regions;  ///< By picture and resolution.
};

}  // namespace platform
