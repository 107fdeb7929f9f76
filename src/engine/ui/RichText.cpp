/*
 * Splits marked-up text into a flat list of characters and inline sprites. A loop tries a tag at
 * every `<`; a recognised one changes the parser's current size or colour, or adds a sprite, and
 * anything else is taken as one UTF-8 character that gets the current style. Tags do not nest: a
 * closing tag goes back to the base size or to no colour.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

/// The sprite that `<sprite=0>` stands for.
constexpr std::string_view DefaultSprite = "icon_coin";

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length. 0xE2 has three, so the mask below is 0x0f and
    // leaves 2; the bytes 0x82 and 0xAC then make it 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return '?';

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it is read next as the start of a character of
        // its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view tag) {
    return tag.starts_with(prefix) ? std::optional(tag.substr(prefix.size())) : std::nullopt;
}

std::optional<unsigned> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    const std::optional<std::string_view> digits = After(prefix, tag);
    if (!digits) return std::nullopt;
    unsigned number = 0;
    const char* end = digits->data() + digits->size();
    const std::from_chars_result result = std::from_chars(digits->data(), end, number, base);
    // Digits must fill the rest of the tag: `size=20` is a number, `size=20px` is not and shows up
    // as text.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

struct Parser {
    float fontSize;
    float size = fontSize;
    std::optional<Color> color;
    std::vector<TextSymbol> symbols;

    bool Apply(std::string_view tag) {
        if (const auto name = After("sprite=", tag)) {
            symbols.push_back({0, std::string(*name == "0" ? DefaultSprite : *name), size});
        } else if (const auto number = NumberAfter("size=", tag, 10)) {
            size = static_cast<float>(*number);
        } else if (const auto rgb = NumberAfter("color=#", tag, 16)) {
            color = Color::Hex(*rgb);
        } else if (tag == "/size") {
            size = fontSize;
        } else if (tag == "/color") {
            color.reset();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text, float fontSize) {
    Parser parser{fontSize};
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && parser.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // After an unknown tag only the `<` is taken here; the rest follows as ordinary
            // characters.
            parser.symbols.push_back({TakeCharacter(text), {}, parser.size, parser.color});
        }
    }
    // A member of a local is not moved implicitly; without the move the list would be copied.
    return std::move(parser.symbols);
}

}  // namespace engine
