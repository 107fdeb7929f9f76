/*
 * Lays out a label's text as positioned glyphs and sprites. The typesetter parses the text once,
 * then measures and breaks it at full size; the layout looks for a scale at which the lines fit,
 * breaking again as the scale falls. Only then are symbols placed, line by line from the top, with
 * each measure multiplied by the scale. Measuring and placing share the same advance, so the pen
 * ends where the measured line does.
 */
#include "engine/ui/TextLayout.h"

#include <span>

#include "engine/ui/Glyph.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// In ems.
constexpr float LineGap = 0.2f;
constexpr float CapitalHeight = 0.7f;
constexpr float SpriteSize = 1.1f;
constexpr float LetterSpacing = 0.012f;

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestWrappedScale = 0.05f;

// Views the typesetter's symbols, so it must not outlive that typesetter. The size is unscaled and
// includes the rim at both ends.
struct Line {
    std::span<const TextSymbol> symbols;
    Vec2 size;
};

/// Measures and breaks a text at its full size.
class Typesetter {
public:
    // Keeps a reference to the request, which must outlive the typesetter.
    explicit Typesetter(const TextRequest& request)
        : _request(request), _symbols(ParseRichText(request.text, request.fontSize)) {}

    float Advance(const TextSymbol& symbol) const {
        const float width = symbol.character ? Glyph::Of(symbol.character).advance : SpriteSize;
        return (width + LetterSpacing + _request.outlineWidth * 0.25f) * symbol.size;
    }

    float Gap() const { return LineGap * _request.fontSize; }
    /// The room that the outline takes at each end of a line.
    float Rim() const { return _request.outlineWidth * _request.fontSize; }

    /// A word wider than `width` gets a line of its own, and overhangs.
    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        std::size_t start = 0;
        std::optional<std::size_t> lastBlank;
        const auto endLineAt = [&](std::size_t end) {
            lines.push_back(Measure(start, end));
            // Skips the blank or newline that ended the line.
            start = end + 1;
            lastBlank.reset();
        };
        // Runs one past the last symbol, so the text's end closes a line like a newline does; an
        // empty text gives one empty line.
        for (std::size_t i = 0; i <= _symbols.size(); ++i) {
            const bool endsLine = i == _symbols.size() || _symbols[i].character == '\n';
            if (!endsLine && _symbols[i].character != ' ') continue;
            // Checked at the end of each word. If "aa bb" fits but "aa bb cc" does not, the line
            // ends at the blank at 5, and "cc" starts the next at 6.
            if (_request.wrap && lastBlank && Measure(start, i).size.x > width) endLineAt(*lastBlank);
            lastBlank = i;
            if (endsLine) endLineAt(i);
        }
        return lines;
    }

    Vec2 Extent(const std::vector<Line>& lines) const {
        // Starts one gap short, as n lines have n - 1 gaps between them.
        Vec2 extent(0, -Gap());
        for (const Line& line : lines) extent = {std::max(extent.x, line.size.x), extent.y + Gap() + line.size.y};
        return extent;
    }

private:
    Line Measure(std::size_t start, std::size_t end) const {
        // An empty line has no symbol to give it a height, so it takes the font size.
        Line line{std::span(_symbols).subspan(start, end - start), {2 * Rim(), start == end ? _request.fontSize : 0}};
        for (const TextSymbol& symbol : line.symbols) {
            line.size = {line.size.x + Advance(symbol), std::max(line.size.y, symbol.size)};
        }
        return line;
    }

    const TextRequest& _request;
    std::vector<TextSymbol> _symbols;
};

/// The largest scale at which something of this extent stays in the box.
float FittingScale(Vec2 extent, Vec2 box) {
    // An extent of 400 by 50 in a box of 200 by 50 gives min(0.5, 1) = 0.5. A negative box counts
    // as empty and gives 0.
    const Vec2 ratio = glm::max(box, Vec2(0)) / glm::max(extent, Vec2(1e-6f));
    return std::min(ratio.x, ratio.y);
}

/// The pen is on the line's middle, on which capitals and sprites of any size are centred.
std::optional<TextLayout::Item> Place(const TextSymbol& symbol, Vec2 pen, float scale) {
    const float em = symbol.size * scale;
    if (symbol.character) {
        const Glyph& glyph = Glyph::Of(symbol.character);
        if (glyph.IsBlank()) return std::nullopt;
        const Vec2 corner = pen + (glyph.bounds.min - Vec2(0, CapitalHeight / 2)) * em;
        return TextLayout::Item{&glyph, nullptr, {corner, glyph.bounds.size * em}, em, symbol.color};
    }
    const Sprite* sprite = Sprite::Find(symbol.sprite);
    if (!sprite) return std::nullopt;
    const Vec2 size = sprite->size * FittingScale(sprite->size, Vec2(SpriteSize * em));
    // Centred in a square of SpriteSize ems that starts at the pen, matching the sprite's advance
    // whatever its proportions.
    return TextLayout::Item{nullptr, sprite, {pen + Vec2(SpriteSize * em / 2, 0) - size * 0.5f, size}, em};
}

}  // namespace

TextLayout::TextLayout(TextRequest textRequest) : request(std::move(textRequest)) {
    const Rect& box = request.box;
    // Takes the member, since the parameter has been moved from.
    const Typesetter typesetter(request);
    std::vector<Line> lines = typesetter.Break(box.size.x);
    if (request.shrinkToFit) {
        const auto fitting = [&] { return FittingScale(typesetter.Extent(lines), box.size); };
        // Lines are measured at full size, so a smaller scale means a wider limit: at 0.95 a box
        // of 190 breaks at 200. The lower bound ends the search after at most 59 steps.
        while (request.wrap && fitting() < scale && scale > SmallestWrappedScale) {
            scale *= ShrinkStep;
            lines = typesetter.Break(box.size.x / scale);
        }
        // Without wrapping this alone does the shrinking; the minimum also keeps the scale from
        // exceeding 1.
        scale = std::min(scale, fitting());
    }
    size = typesetter.Extent(lines) * scale;
    lineCount = static_cast<int>(lines.size());

    // The alignment works as a factor on half the free room: 0 stays at the top, 1 centres, 2
    // reaches the bottom.
    float top = box.Max().y - (box.size.y - size.y) * 0.5f * static_cast<float>(request.verticalAlign);
    for (const Line& line : lines) {
        const Vec2 lineSize = line.size * scale;
        const float indent = (box.size.x - lineSize.x) * 0.5f * static_cast<float>(request.align);
        Vec2 pen(box.min.x + indent + typesetter.Rim() * scale, top - lineSize.y / 2);
        for (const TextSymbol& symbol : line.symbols) {
            if (const std::optional<Item> item = Place(symbol, pen, scale)) items.push_back(*item);
            // The pen moves on even when nothing was placed, so blanks and sprites that were not
            // found keep their room.
            pen.x += typesetter.Advance(symbol) * scale;
        }
        top -= lineSize.y + typesetter.Gap() * scale;
    }
}

}  // namespace engine
