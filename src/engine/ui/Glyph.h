#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// One character of the game's font, as a distance field: it stays sharp at any size and can be thickened.
struct Glyph {
    /// Ems from the character's edge (128 in the field) to 0 outside and 256 inside.
    static constexpr float Spread = 0.2f;

    char32_t character = 0;
    float advance = 0;  ///< In ems.
    Rect bounds;        ///< Of the field, in ems from the pen on the baseline. Empty for a blank.
    Vec2i fieldSize{0};

    bool IsBlank() const { return fieldSize.x == 0; }
    /// Top row first. It takes a millisecond or two, so only what is drawn asks for it.
    std::vector<std::uint8_t> MakeField() const;

    /// Made at first use and valid for the life of the process. Throws `AssetError` when the font cannot be read.
    static const Glyph& Of(char32_t character);
    /// Throws `AssetError` unless the font file can be read; the game's own is `build::FontFile`.
    static void CheckFont(const char* file);
};

}  // namespace engine
