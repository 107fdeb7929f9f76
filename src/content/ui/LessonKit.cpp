/*
 * Assembles the lessons' screens from the UiKit builders and attaches the components that drive
 * them. A lesson makes a hidden screen, puts a bubble on it and may then ask for a tap. The tap
 * step reads the bubble's pointing component to choose a side for its prompt, so the bubble has to
 * be made first. Aims are undrawn rectangles that a bubble can point at, and prompts and board
 * tiles share one looping pulse.
 */
#include "content/ui/LessonKit.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/tutorial/MaskPos.h"
#include "game/tutorial/TutorialWidgets.h"

namespace content::ui {
namespace {

const Vec2 BubbleSize{940, 260};

// The clip loops by default, and its first and last keys are equal so that the loop closes without
// a jump. The peak is a factor of the object's own scale: 1.08 swells it, 0.86 shrinks it.
void Pulse(Object& object, float scale) {
    const AnimationClip clip{
        .length = 1.2f,
        .tracks = {{"", AnimationClip::Channel::Scale, {{0, Vec3(1)}, {0.6f, Vec3(scale)}, {1.2f, Vec3(1)}}}}};
    object.Add<Animator>(std::make_shared<const AnimatorController>(AnimatorController{.states = {{"Pulse", clip}}}));
}

Object& AddBubble(Object& screen, const Speech& speech, const Box& box, Tail tail) {
    const TitledParts bubble = Bubble(screen, "Bubble", box, speech.text, tail);
    // Replaces the box that Bubble gave the label, to make room for the disc and the title. The
    // disc is 156 wide around x = 116, so it ends at 194, short of the text at 216. In a bubble
    // 260 high the text spans 30 to 160 and the title 160 to 234.
    Place(bubble.label->GetObject(), Fill(216, 30, 36, 100));
    bubble.label->align = TextAlign::Left;
    Text(bubble.object, "Title", Fill(216, 160, 36, 26), speech.title, 56, theme::Yellow).align = TextAlign::Left;
    Object& disc =
        Picture(bubble.object, "Disc", At(MiddleLeft, {116, 4}, Vec2(156)), "circle", theme::Blue).GetObject();
    Icon(disc, "Icon", Fill(20), speech.icon);
    bubble.object.Add<Helper>();
    return bubble.object;
}

MeshPtr MarkerTile() {
    // Built once and shared by all markers. The quad is 1.8 wide and cells lie 2 apart, which
    // leaves a gap of 0.2 between neighbours.
    static const MeshPtr tile = MeshKit()
                                    .Quad({1.8f, 1.8f}, theme::Yellow.WithAlpha(0.75f))
                                    .Ring(1.12f, 1.42f, theme::Ink, 4)
                                    .At(0, 0.01f, 0)
                                    .Ring(1.06f, 1.32f, White, 4)
                                    .At(0, 0.02f, 0)
                                    .Build();
    return tile;
}

}  // namespace

Image& Aim(Object& parent, Vec2 size, std::string sprite) {
    Image& aim = Picture(parent, "Aim", At(Center, {}, size), std::move(sprite));
    // Disabling the image stops it from being drawn, while its rectangle can still be followed and
    // pointed at.
    aim.SetEnabled(false);
    return aim;
}

Image& AimAt(Object& parent, Object& target, Vec2 size, std::string sprite) {
    Image& aim = Aim(parent, size, std::move(sprite));
    auto& follower = aim.GetObject().Add<MaskPos>();
    follower.self = aim.GetRect();
    follower._aimRect = target.Get<RectTransform>();
    // An object without a rectangle belongs to the world, so it is followed as a point instead.
    if (!follower._aimRect) follower.aimPoint = target;
    return aim;
}

Image& AddHand(Object& panel) {
    using When = AnimatorController::When;
    // As the pivot, this is also the point that the tap's scaling leaves in place, so the tip
    // stays on its target while the hand shrinks.
    const Vec2 fingertip{0.41f, 0.95f};
    Image& hand = Icon(panel, "Hand", {Center, Center, {}, Vec2(150), fingertip}, "icon_hand");
    // The last key is at 0.55 s, so the hand rests at full size for 0.25 s before the next tap.
    const AnimationClip tap{
        .length = 0.8f,
        .tracks = {{"", AnimationClip::Channel::Scale, {{0, Vec3(1)}, {0.25f, Vec3(0.8f)}, {0.55f, Vec3(1)}}}}};
    Hidden(hand.GetObject())
        .Add<Animator>(std::make_shared<const AnimatorController>(AnimatorController{
            .states = {{"Point", {}}, {"Tap", tap}},
            .transitions = {{"Point", "Tap", When::True, "tap"}, {"Tap", "Point", When::False, "tap"}}}));
    hand.GetObject().Add<LessonPart>();
    return hand;
}

Object& LessonScreen(Object& tutorialPanel, std::string name) {
    Object& screen = Hidden(Node(tutorialPanel, std::move(name)));
    screen.SetAsFirstSibling();  // Under the hand.
    screen.Add<LessonPart>();
    return screen;
}

Object& Say(Object& screen, const Speech& speech, Vec2 anchor, Vec2 offset) {
    return AddBubble(screen, speech, At(anchor, offset, BubbleSize), Tail::None);
}

Object& Say(Object& screen, const Speech& speech, Image& aim, Tail tail) {
    Object& bubble = AddBubble(screen, speech, At(Center, {}, BubbleSize), tail);
    auto& pointer = bubble.Add<PointingBubble>();
    pointer.target = aim.GetRect();
    // Relies on the name that Bubble gives its tail.
    pointer.tail = bubble.Find("Tail");
    pointer.above = tail == Tail::Down;
    return bubble;
}

Button& TapToContinue(Object& screen, Object& bubble) {
    const Ref<PointingBubble> pointer = bubble.Get<PointingBubble>();
    const Vec2 size{440, 84};
    // The prompt takes the side away from the tail; a bubble at a fixed place has no pointer and
    // gets it below. Its middle lies 60 outside the edge and it is 84 high, so a gap of 18
    // remains.
    const Box place = pointer && pointer->above ? At(Top, {0, 60}, size) : At(Bottom, {0, -60}, size);
    // On a dark chip, so that it reads over the rim of the board, the river or the tray alike.
    Object& chip = Picture(bubble, "Prompt", place, "pill", theme::Ink.WithAlpha(0.7f)).GetObject();
    Text(chip, "Text", Fill(24, 24, 8, 8), "Tap to continue");
    Pulse(chip, 1.08f);
    // Added to the screen after the bubble, so it lies on top and takes taps on the bubble too.
    Button& button = TapArea(screen, "Continue");
    screen.Add<TutorialBlackScreen>().btn = button;
    return button;
}

Object& Blocker(Object& parent, std::string name, const Box& box) {
    Image& sheet = Picture(parent, std::move(name), box, {}, Transparent);
    // Picture lets the finger through, so this has to be turned on again, even for a transparent
    // sheet.
    sheet.raycastTarget = true;
    return sheet.GetObject();
}

Object& TargetMarker(Object& parent, const std::vector<Vec2i>& shape, Vec2i startCell) {
    Object& marker = Hidden(parent.AddChild("TargetArea"));
    marker.Add<TargetArea>().startCell = startCell;
    // Drawn over whatever stands in front of the cells, such as the castle's towers.
    const MaterialPtr material = Material::Make({.lit = false, .blend = Blend::Alpha, .onTop = true});
    for (const Vec2i& cell : shape) {
        // Cells are 2 world units apart and a cell's y runs along the world's z: cell (1, 2) lies
        // at (2, 0.24, 4) from the marker. All tiles share one mesh and one material.
        Pulse(AddModel(marker, "Tile", MarkerTile(), {2 * cell.x, 0.24f, 2 * cell.y}, material).GetObject(), 0.86f);
    }
    return marker;
}

}  // namespace content::ui
