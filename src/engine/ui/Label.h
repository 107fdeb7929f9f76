#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextLayout;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// UTF-8 text in the game's font. It is laid out only when drawn or measured, so setting `text` costs nothing.
///
/// Tags: `<sprite=icon_heart>` shows a sprite in the line (`<sprite=0>` is the coin), `<size=100>`...`</size>` and
/// `<color=#ffcc00>`...`</color>` change a stretch. Anything else in angle brackets is ordinary text.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;  ///< The em, in the rectangle's units.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;        ///< Breaks lines at blanks. A line feed always breaks.
    bool shrinkToFit = true;  ///< Goes below `fontSize` as far as it takes to stay inside the rectangle.
    float outlineWidth = 0;   ///< In ems, up to 0.16.
    Color outlineColor = Black;
    Vec2 shadowOffset{0};  ///< In ems; zero for no shadow.
    Color shadowColor = Black;

    /// The font size after shrinking.
    float FittedFontSize() const;
    /// The extent of the text as it is shown.
    Vec2 TextSize() const;
    int LineCount() const;

    void Draw(QuadWriter& writer) const override;

private:
    const TextLayout& Layout() const;

    mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace engine
