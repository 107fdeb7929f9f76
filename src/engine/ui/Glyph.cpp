#include "engine/ui/Glyph.h"

#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Assets.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int PixelsPerEm = 60;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): lround is not constexpr, and adding a half rounds a positive value.
constexpr auto SpreadPixels = static_cast<FT_Int>(Glyph::Spread * PixelsPerEm + 0.5f);
constexpr float SubpixelsPerEm = PixelsPerEm * 64;

class Font {
public:
    explicit Font(const char* file) : _file(ReadFile(file)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) _library.reset(library);
        if (!library || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_file.data()),
                                           static_cast<FT_Long>(_file.size()), 0, &_face) != 0) {
            throw AssetError(file, "", "cannot read the font");
        }
        FT_Property_Set(library, "bsdf", "spread", &SpreadPixels);
        FT_Set_Pixel_Sizes(_face, 0, PixelsPerEm);
    }

    static Font& Get() {
        static Font font(build::FontFile);
        return font;
    }

    /// The character as a coverage bitmap, valid until the next call; null when the font fails.
    FT_GlyphSlot Load(char32_t character) {
        return FT_Load_Char(_face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0 ? _face->glyph : nullptr;
    }

private:
    static std::string ReadFile(const char* file) {
        try {
            return files::Read(file);
        } catch (const files::FileError& error) {
            throw AssetError(file, "", fmt::format("cannot read the font, since {}", error.what()));
        }
    }

    std::string _file;  ///< The face reads it for as long as the library lives, which is declared after it.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;  ///< Owned by the library.
};

Vec2i SizeOf(const FT_Bitmap& bitmap) {
    return {bitmap.width, bitmap.rows};
}

Glyph Measure(char32_t character) {
    Glyph glyph{character};
    const FT_GlyphSlot slot = Font::Get().Load(character);
    if (!slot) return glyph;
    glyph.advance = static_cast<float>(slot->advance.x) / SubpixelsPerEm;
    if (slot->bitmap.rows == 0 || slot->bitmap.width == 0) return glyph;

    glyph.fieldSize = SizeOf(slot->bitmap) + 2 * SpreadPixels;
    const Vec2 corner(slot->bitmap_left - SpreadPixels, slot->bitmap_top + SpreadPixels - glyph.fieldSize.y);
    glyph.bounds = {corner / float{PixelsPerEm}, Vec2(glyph.fieldSize) / float{PixelsPerEm}};
    return glyph;
}

}  // namespace

// Measured on the coverage bitmap, which is quicker than on the outline and unharmed by contours that overlap.
std::vector<std::uint8_t> Glyph::MakeField() const {
    std::vector<std::uint8_t> field(static_cast<std::size_t>(fieldSize.x * fieldSize.y));
    const FT_GlyphSlot slot = Font::Get().Load(character);
    if (!slot || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0 || SizeOf(slot->bitmap) != fieldSize) {
        log::Warning("The font cannot draw character {}", static_cast<int>(character));
        return field;
    }
    for (int row = 0; row < fieldSize.y; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, fieldSize.x, field.begin() + row * fieldSize.x);
    }
    return field;
}

const Glyph& Glyph::Of(char32_t character) {
    static std::map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Measure(character)).first->second;
}

void Glyph::CheckFont(const char* file) {
    const Font font(file);
}

}  // namespace engine
