/*
 * Builds the interface's widgets as child objects with a rectangle and an image or a label. Most
 * builders go through Node, which adds the child, passes on the parent's layer and places it, and
 * then through Picture or Text. Pictures let the finger through unless a builder turns that on.
 * Many proportions are worked out from the height of the image just placed, so the parent needs
 * its own size before a stretched child is built in it.
 */
#include "content/ui/UiKit.h"

namespace content::ui {
namespace {

constexpr float CameraTilt = 55;
/// Of a button's height: the lip lifts the middle of its face by this much.
constexpr float FaceLift = 0.055f;

// The names must stay in the order of Tone, whose value is the index: "round" with Tone::Red (4)
// gives "round_red". A value past the end throws.
std::string Toned(const std::string& shape, Tone tone) {
    constexpr std::array Names{"green", "blue", "yellow", "orange", "red", "purple", "grey"};
    return shape + "_" + Names.at(static_cast<std::size_t>(tone));
}

// The size as laid out, unlike the size delta, which for a Fill box is the margins negated.
Vec2 SizeOf(const Image& image) {
    return image.GetRect().Size();
}

ButtonParts BareButton(Object& parent, std::string name, const Box& box, std::string sprite) {
    Image& image = Picture(parent, std::move(name), box, std::move(sprite));
    image.raycastTarget = true;
    // Shrinks the sliced border on buttons lower than the standard 150, but never enlarges it: a
    // height of 75 gives 0.5, and 300 gives 1.
    image.borderScale = std::min(SizeOf(image).y / theme::ButtonHeight, 1.0f);
    return {image.GetObject(), image.GetObject().Add<Button>(), image};
}

/// Puts an icon in the middle of a button's face; `share` is of the button's height.
ButtonParts WithIcon(ButtonParts parts, std::string icon, float share) {
    const float height = SizeOf(parts.image).y;
    parts.icon = Icon(parts.object, "Icon", At(Center, {0, height * FaceLift}, Vec2(height * share)), std::move(icon));
    return parts;
}

/// Centres a button's icon and text as a pair.
void PutIconBeforeText(ButtonParts& parts, std::string icon) {
    const float height = SizeOf(parts.image).y;
    const float iconSize = height * 0.58f;
    const float lead = iconSize + height * 0.04f;
    RectTransform& text = parts.label->GetRect();
    // Takes the icon's room from the left of the label: narrowing by the lead and moving by half
    // of it keeps the right edge where it was. This comes before the text is measured, because the
    // text shrinks to fit its box.
    text.SetSizeDelta(text.SizeDelta() - Vec2(lead, 0));
    text.SetAnchoredPosition(text.AnchoredPosition() + Vec2(lead / 2, 0));
    // At a height of 150 the icon is 87 wide and the lead 93, so a text 200 wide is centred at
    // 46.5 and spans -53.5 to 146.5. The icon's middle is then at -103 and it spans -146.5 to
    // -59.5, which leaves a gap of 6 and centres the pair.
    const float x = (iconSize - lead - parts.label->TextSize().x) / 2;
    parts.icon = Icon(parts.object, "Icon", At(Center, {x, height * FaceLift}, Vec2(iconSize)), std::move(icon));
}

}  // namespace

// With both anchors on one point, the size delta is the size itself.
Box At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}

Box Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

// The anchors sit on opposite corners, so the size delta is what the margins take away, and the
// offset is half their difference. Fill(216, 30, 36, 100) gives an offset of (90, -35) and a delta
// of (-252, -130): in a parent of 940 by 260, a box of 688 by 130.
Box Fill(float left, float bottom, float right, float top) {
    return {BottomLeft, TopRight, Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, bottom + top)};
}

Object& ScreenCanvas(std::string name, Order order) {
    Object& object = Object::Create(std::move(name));
    // Node copies the layer from parent to child, so setting it on the root is enough for what is
    // built below.
    object.layer = "UI";
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = static_cast<int>(order);
    canvas.FitScreen();
    return object;
}

Object& WorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size, float worldPerUnit) {
    Object& object = parent.AddChild(std::move(name), localPosition);
    // Cleared for the same reason: what Node builds in here must not land on the "UI" layer.
    object.layer.clear();
    object.SetRotation(Euler(CameraTilt, 0, 0));
    // At 0.02, 100 canvas units make 2 world units.
    object.SetLocalScale(worldPerUnit);
    RectTransform::Of(object).SetSizeDelta(size);
    object.Add<Canvas>(CanvasSpace::World).hiddenByModels = false;
    return object;
}

// Overwrites the whole rectangle, so it can also move something that a builder has already placed.
RectTransform& Place(Object& object, const Box& box) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(box.anchorMin, box.anchorMax);
    rect.SetPivot(box.pivot);
    rect.SetSizeDelta(box.sizeDelta);
    rect.SetAnchoredPosition(box.position);
    return rect;
}

Object& Node(Object& parent, std::string name, const Box& box) {
    Object& object = parent.AddChild(std::move(name));
    object.layer = parent.layer;
    Place(object, box);
    return object;
}

Image& Picture(Object& parent, std::string name, const Box& box, std::string sprite, Color tint) {
    Image& image = Node(parent, std::move(name), box).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    // Keeps decoration from taking taps meant for what lies beneath. Builders that need the finger
    // set it again afterwards.
    image.raycastTarget = false;
    return image;
}

Image& Icon(Object& parent, std::string name, const Box& box, std::string sprite) {
    Image& image = Picture(parent, std::move(name), box, std::move(sprite));
    image.preserveAspect = true;
    return image;
}

Label& Text(Object& parent, std::string name, const Box& box, std::string text, float size, Color color) {
    Label& label = Node(parent, std::move(name), box).Add<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.outlineWidth = 0.085f;
    label.outlineColor = label.shadowColor = theme::Ink;
    label.shadowOffset = {0, -0.06f};
    return label;
}

// Unlike Text, it has no outline or shadow and breaks into lines, so it needs a light background.
Label& Paragraph(Object& parent, std::string name, const Box& box, std::string text, float size) {
    Label& label = Node(parent, std::move(name), box).Add<Label>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = theme::Ink;
    label.wrap = true;
    return label;
}

Image& Backdrop(Object& parent, std::string name) {
    Image& image = Picture(parent, std::move(name), Fill(), {}, theme::Dim);
    // Stops taps from reaching what lies behind the dimmed area.
    image.raycastTarget = true;
    return image;
}

std::string ButtonSprite(Tone tone) {
    return Toned("button", tone);
}

ButtonParts TextButton(Object& parent, std::string name, const Box& box, std::string text, std::string icon,
                       Tone tone) {
    ButtonParts parts = BareButton(parent, std::move(name), box, ButtonSprite(tone));
    const float height = SizeOf(parts.image).y;
    const float side = height * 0.2f;
    parts.label =
        Text(parts.object, "Text", Fill(side, 2 * height * FaceLift, side, 0), std::move(text), height * 0.4f);
    // Has to follow the label, which it measures and moves.
    if (!icon.empty()) PutIconBeforeText(parts, std::move(icon));
    return parts;
}

ButtonParts IconButton(Object& parent, std::string name, const Box& box, std::string icon, Tone tone) {
    return WithIcon(BareButton(parent, std::move(name), box, Toned("round", tone)), std::move(icon), 0.6f);
}

ButtonParts TileButton(Object& parent, std::string name, const Box& box, std::string icon, Tone tone) {
    return WithIcon(BareButton(parent, std::move(name), box, ButtonSprite(tone)), std::move(icon), 0.72f);
}

Button& TapArea(Object& parent, std::string name, const Box& box) {
    const ButtonParts parts = BareButton(parent, std::move(name), box, {});
    // Unseen, but BareButton has made it catch the finger, so it still takes taps.
    parts.image.color = Transparent;
    parts.button.sinks = false;
    return parts.button;
}

TitledParts Ribbon(Object& parent, std::string name, const Box& box, std::string title, Tone tone) {
    Image& image = Picture(parent, std::move(name), box, Toned("ribbon", tone));
    const float height = SizeOf(image).y;
    // Has no upper limit, unlike a button's border, so the folded ends grow with a ribbon higher
    // than 152.
    image.borderScale = height / theme::RibbonHeight;
    // The larger bottom margin lifts the title by 12% of the height, and the sides keep it off the
    // ends.
    const Box face = Fill(height * 0.6f, height * 0.24f, height * 0.6f, 0);
    return {image.GetObject(), image, Text(image.GetObject(), "Title", face, std::move(title), height * 0.43f)};
}

TitledParts Panel(Object& parent, std::string name, const Box& box, std::string title, Tone tone) {
    Image& image = Picture(parent, std::move(name), box, "panel");
    image.raycastTarget = true;
    TitledParts parts{image.GetObject(), image};
    if (!title.empty()) {
        // Stretches along the panel's top edge, 72 in from each side: a panel 860 wide gets a
        // ribbon of 716. Its middle lies 12 below the edge, so it reaches 64 above and 88 below.
        const Box edge{TopLeft, TopRight, {0, -12}, {-2 * (theme::SpaceL + theme::SpaceM), theme::RibbonHeight}};
        parts.label = Ribbon(parts.object, "Ribbon", edge, std::move(title), tone).label;
    }
    return parts;
}

Image& Well(Object& parent, std::string name, const Box& box) {
    return Picture(parent, std::move(name), box, "well");
}

TitledParts Bubble(Object& parent, std::string name, const Box& box, std::string text, Tail tail) {
    Image& image = Picture(parent, std::move(name), box, "bubble");
    Object& object = image.GetObject();
    // 48 high with its middle 8 outside the edge, the tail sticks out by 32 and overlaps the
    // bubble by 16, which hides the joint.
    if (tail == Tail::Down) Picture(object, "Tail", At(Bottom, {0, -8}, {64, 48}), "bubble_tail");
    if (tail == Tail::Up) {
        // The same sprite turned half round, so that it points up.
        Picture(object, "Tail", At(Top, {0, 8}, {64, 48}), "bubble_tail").GetObject().SetLocalEuler({0, 0, 180});
    }
    const Box inside = Fill(theme::SpaceL, theme::SpaceM, theme::SpaceL, theme::SpaceM);
    return {object, image, Paragraph(object, "Text", inside, std::move(text))};
}

TitledParts Badge(Object& parent, std::string name, const Box& box, std::string text, Tone tone) {
    Image& image = Picture(parent, std::move(name), box, Toned("badge", tone));
    const float height = SizeOf(image).y;
    Object& object = image.GetObject();
    return {object, image, Text(object, "Text", Fill(height * 0.16f), std::move(text), height * 0.6f)};
}

CounterParts Counter(Object& parent, std::string name, const Box& box, std::string icon, std::string text) {
    Image& image = Picture(parent, std::move(name), box, "counter");
    Object& object = image.GetObject();
    const float height = SizeOf(image).y;
    return {object, image,
            Icon(object, "Icon", At(MiddleLeft, {height * 0.4f, 0}, Vec2(height * 1.2f)), std::move(icon)),
            Text(object, "Text", Fill(height, 0, height * 0.3f, 0), std::move(text), height * 0.6f)};
}

BarParts ProgressBar(Object& parent, std::string name, const Box& box, Color color) {
    Image& track = Picture(parent, std::move(name), box, "pill", theme::Ink);
    // The inset follows the track's height, so the rim is equally thick on all sides: 8 for a
    // height of 50.
    Image& fill = Picture(track.GetObject(), "Fill", Fill(SizeOf(track).y * 0.16f), "bar_fill", color);
    fill.fillMethod = FillMethod::Horizontal;
    return {track.GetObject(), track, fill};
}

SwitchParts Switch(Object& parent, std::string name, const Box& box) {
    const ButtonParts track = BareButton(parent, std::move(name), box, "switch_track");
    track.button.sinks = false;
    // Undoes the scaling that BareButton applies to low buttons.
    track.image.borderScale = 1;
    const Vec2 size = SizeOf(track.image);
    // Puts the knob's middle half a height in from the track's end. A track of 200 by 100 gives x
    // = 50, or -50 when off, and a knob of 108 that overhangs the track by 4 above and below.
    const Box on = At(Center, {(size.x - size.y) / 2, 0}, Vec2(size.y * 1.08f));
    const Box off = At(Center, -on.position, on.sizeDelta);
    // "On" and "Off" are empty nodes that mark where the knob belongs in each state.
    return {track.object, track.button, Icon(track.object, "Knob", on, "knob_on"), Node(track.object, "On", on),
            Node(track.object, "Off", off)};
}

}  // namespace content::ui
