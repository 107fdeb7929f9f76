#include "engine/ui/Glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Assets.h"
#include "engine/core/BuildInfo.h"

namespace engine {
namespace {

constexpr int PixelsPerEm = 60;
constexpr float SubpixelsPerEm = PixelsPerEm * 64;

class Font {
public:
    Font() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) _library.reset(library);
        if (!library || FT_New_Face(library, build::FontFile, 0, &_face) != 0) {
            throw AssetError(fmt::format("{}: cannot read the font", build::FontFile));
        }
        const FT_Int spread = RoundToInt(Glyph::Spread * PixelsPerEm);
        FT_Property_Set(library, "bsdf", "spread", &spread);
        FT_Set_Pixel_Sizes(_face, 0, PixelsPerEm);
    }

    /// The field is measured on a coverage bitmap, which is quick and unharmed by contours that overlap.
    Glyph Render(char32_t character) {
        Glyph glyph;
        if (FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return glyph;
        const FT_GlyphSlot slot = _face->glyph;
        glyph.advance = static_cast<float>(slot->advance.x) / SubpixelsPerEm;
        if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return glyph;

        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.fieldSize = {bitmap.width, bitmap.rows};
        const Vec2 corner(slot->bitmap_left, slot->bitmap_top - glyph.fieldSize.y);
        glyph.bounds = {corner / float{PixelsPerEm}, Vec2(glyph.fieldSize) / float{PixelsPerEm}};
        for (int row = 0; row < glyph.fieldSize.y; ++row) {
            const std::uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
            glyph.field.insert(glyph.field.end(), pixels, pixels + bitmap.width);
        }
        return glyph;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;  ///< Owned by the library.
};

}  // namespace

const Glyph& Glyph::Of(char32_t character) {
    static Font font;
    static std::map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.emplace(character, font.Render(character)).first->second;
}

}  // namespace engine
