#include "engine/ui/Label.h"

#include "engine/ui/QuadWriter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

/// Ems added to every stroke: even the font's bold is slight for a game.
constexpr float Boldness = 0.016f;

}  // namespace

float Label::FittedFontSize() const {
    return fontSize * Layout().scale;
}

Vec2 Label::TextSize() const {
    return Layout().size;
}

int Label::LineCount() const {
    return Layout().lineCount;
}

void Label::Draw(QuadWriter& writer) const {
    const std::vector<TextLayout::Item>& items = Layout().items;
    // Whole layers, so that no outline covers the letter before it.
    const auto drawBehind = [&](Vec2 offset, Color shade) {
        // The layers overlap: fading them faster keeps fading letters from turning dark.
        shade.a *= color.a * color.a;
        for (const TextLayout::Item& item : items) {
            const Rect bounds{item.bounds.min + offset * item.size, item.bounds.size};
            if (item.glyph) writer.AddGlyph(*item.glyph, bounds, Boldness + outlineWidth, shade);
        }
    };
    if (shadowOffset != Vec2(0)) drawBehind(shadowOffset, shadowColor);
    if (outlineWidth > 0) drawBehind(Vec2(0), outlineColor);

    for (const TextLayout::Item& item : items) {
        if (item.glyph) {
            writer.AddGlyph(*item.glyph, item.bounds, Boldness, item.color.value_or(color).WithAlpha(color.a));
        } else {
            const Brush brush{item.sprite, item.bounds.size.x / item.sprite->size.x, White.WithAlpha(color.a)};
            writer.AddRect(brush, item.bounds);
        }
    }
}

const TextLayout& Label::Layout() const {
    TextRequest request{text, GetRect().LocalRect(), fontSize, outlineWidth, align, verticalAlign, wrap, shrinkToFit};
    if (!_layout || _layout->request != request) _layout = std::make_shared<TextLayout>(std::move(request));
    return *_layout;
}

}  // namespace engine
