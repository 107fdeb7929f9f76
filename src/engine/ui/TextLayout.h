#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace engine {

struct Glyph;
struct Sprite;

/// All that decides where a label's characters go.
struct TextRequest {
    std::string text;
    Rect box;
    float fontSize;
    float outlineWidth;
    TextAlign align;
    VerticalAlign verticalAlign;
    bool wrap;
    bool shrinkToFit;

    bool operator==(const TextRequest&) const = default;
};

/// A text broken into lines, shrunk and aligned in its box.
struct TextLayout {
    struct Item {
        const Glyph* glyph;  ///< One of the two is set.
        const Sprite* sprite;
        Rect bounds;
        float size;  ///< Its em.
        std::optional<Color> color;
    };

    explicit TextLayout(TextRequest textRequest);

    TextRequest request;
    std::vector<Item> items;
    Vec2 size{0};
    float scale = 1;  ///< Below 1 when it was shrunk.
    int lineCount = 0;
};

}  // namespace engine
