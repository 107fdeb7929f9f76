#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A character or an inline sprite, with what the tags around it ask for.
struct TextSymbol {
    char32_t character = 0;  ///< 0 for a sprite.
    std::string sprite;
    float size = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 text with the tags of `Label`. A broken byte becomes a question mark.
std::vector<TextSymbol> ParseRichText(std::string_view text, float fontSize);

}  // namespace engine
