#pragma once

#include <string>

#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Prelude.h"

/// The pieces that every screen is made of. Each builder adds a child to `parent`; later children lie on top.
///
///     Object& hud = ui::ScreenCanvas("Hud", ui::Order::Hud);
///     auto battle = ui::TextButton(hud, "Battle", ui::At(ui::Bottom, {0, 140}, {420, 150}), "BATTLE", "icon_swords");
///     battle.button.OnClick.Add(&panel, &Hud::StartWave);
///
/// Sprites are named after their files in assets/sprites: icons "icon_coin", coloured shapes "button_green", and white
/// shapes to tint: "rounded", "pill", "circle", "ring", "glow", "rays", "frame".
namespace content::ui {

/// Sorting orders of the screen canvases.
enum class Order { Hud = 0, Effects = 10, Panels = 20, Tutorial = 30, Popups = 40, Transition = 50, Video = 60 };

/// Green goes on, blue is neutral, yellow and orange spend or earn, red gives up, purple plays a video.
enum class Tone { Green, Blue, Yellow, Orange, Red, Purple, Grey };

// clang-format off
inline const Vec2 TopLeft{0, 1},     Top{0.5f, 1},       TopRight{1, 1},
                  MiddleLeft{0, 0.5f}, Center{0.5f, 0.5f}, MiddleRight{1, 0.5f},
                  BottomLeft{0, 0},  Bottom{0.5f, 0},    BottomRight{1, 0};
// clang-format on

/// Where a rectangle goes in its parent.
struct Box {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 pivot{0.5f};
};

/// Its middle lies `offset` from an anchor of the parent, y up.
Box At(Vec2 anchor, Vec2 offset, Vec2 size);
/// Fills the parent, less a margin.
Box Fill(float margin = 0);
Box Fill(float left, float bottom, float right, float top);

/// A new root object. Whatever the kit builds below it is on the layer "UI".
Object& ScreenCanvas(std::string name, Order order);
/// A canvas of `size` units that faces the tilted camera and is drawn over the models. At the default scale a board
/// cell is 100 units wide, so things look about as large as they would on a screen canvas.
Object& WorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size, float worldPerUnit = 0.02f);

/// Gives an existing object, such as a template's root, its rectangle.
RectTransform& Place(Object& object, const Box& box);
/// An empty rectangle to group things in.
Object& Node(Object& parent, std::string name, const Box& box = Fill());

/// Stretched or sliced to its box. Like all that is only there to be seen, it lets the finger through.
Image& Picture(Object& parent, std::string name, const Box& box, std::string sprite, Color tint = White);
/// Keeps its shape.
Image& Icon(Object& parent, std::string name, const Box& box, std::string sprite);
/// White with an outline and a shadow: reads on anything. One line, which shrinks to fit.
Label& Text(Object& parent, std::string name, const Box& box, std::string text, float size = theme::TextM,
            Color color = White);
/// Dark and wrapping: for sentences on a panel or in a bubble.
Label& Paragraph(Object& parent, std::string name, const Box& box, std::string text, float size = theme::TextM);
/// Darkens the whole parent and catches the finger.
Image& Backdrop(Object& parent, std::string name = "Backdrop");

struct ButtonParts {
    Object& object;
    Button& button;
    Image& image;
    Ref<Image> icon;   ///< Empty when there is none.
    Ref<Label> label;  ///< Empty when there is none.
};

/// "button_green" and so on, for code that swaps a button's look.
std::string ButtonSprite(Tone tone);
/// A thick button with an optional icon left of its text. Play scripts tap a button by its `name`.
ButtonParts TextButton(Object& parent, std::string name, const Box& box, std::string text, std::string icon = {},
                       Tone tone = Tone::Green);
/// A round button; give it a square box.
ButtonParts IconButton(Object& parent, std::string name, const Box& box, std::string icon, Tone tone = Tone::Blue);
/// A square button with a large icon, as for a booster.
ButtonParts TileButton(Object& parent, std::string name, const Box& box, std::string icon, Tone tone = Tone::Blue);
/// An unseen area to tap.
Button& TapArea(Object& parent, std::string name, const Box& box = Fill());

struct TitledParts {
    Object& object;
    Image& image;
    Ref<Label> label;  ///< Empty for a panel without a title.
};

/// A banner with folded ends, about 150 high.
TitledParts Ribbon(Object& parent, std::string name, const Box& box, std::string title, Tone tone = Tone::Blue);
/// A paper panel that catches the finger. A title's ribbon straddles its top edge and covers its first 90 units.
TitledParts Panel(Object& parent, std::string name, const Box& box, std::string title = {}, Tone tone = Tone::Blue);
/// A sunken area inside a panel.
Image& Well(Object& parent, std::string name, const Box& box);

enum class Tail { None, Down, Up };
/// A speech bubble. Its child "Tail" sticks out of the middle of an edge, and may be moved along it.
TitledParts Bubble(Object& parent, std::string name, const Box& box, std::string text, Tail tail = Tail::Down);
/// A small round count for the corner of a button.
TitledParts Badge(Object& parent, std::string name, const Box& box, std::string text, Tone tone = Tone::Red);

struct CounterParts {
    Object& object;
    Image& image;
    Image& icon;
    Label& label;
};

/// A dark pill with an icon over its left end: coins, hearts, a price.
CounterParts Counter(Object& parent, std::string name, const Box& box, std::string icon, std::string text = "0");

struct BarParts {
    Object& object;
    Image& track;
    Image& fill;  ///< Set its `fillAmount`.
};

BarParts ProgressBar(Object& parent, std::string name, const Box& box, Color color = theme::Green);

struct SwitchParts {
    Object& object;
    Button& button;
    Image& knob;  ///< Starts on; its sprites are "knob_on" and "knob_off".
    Object& onPosition;
    Object& offPosition;
};

/// The looks of an on/off switch, about 200 by 100. Whoever listens to the button moves the knob.
SwitchParts Switch(Object& parent, std::string name, const Box& box);

}  // namespace content::ui
