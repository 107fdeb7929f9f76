/*
 * Builds tweens for canvas components in two ways. Plain fields such as alpha, colour and fill
 * amount are handed over directly, while a rectangle's values go through getter and setter pairs,
 * so that every step repositions the object and informs its children as a direct call would. The
 * same pairs are offered as properties for other motions.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

// The lambdas hold their own copies of the reference and the member pointers, as they run after
// this call has returned. The z they report is 0, and the setter takes only x and y.
VectorProperty PairOf(Ref<RectTransform> rect, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2)) {
    return {rect->GetObject(), [=] { return Vec3((*rect.*get)(), 0); }, [=](Vec3 value) { (*rect.*set)(value); }};
}

VectorProperty FlatAnchorPosOf(Ref<RectTransform> rect) {
    return PairOf(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Field(group, group->alpha, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Field(graphic, graphic->color.a, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Field(graphic, graphic->color, color, seconds);
}

Tween FillAmount(Ref<Image> image, float amount, float seconds) {
    // Only the end is clamped; the tween starts from whatever amount the image has.
    return Field(image, image->fillAmount, Clamp01(amount), seconds);
}

Tween AnchorPos(Ref<RectTransform> rect, Vec2 end, float seconds) {
    // The flat property leaves the object's z alone, so the 0 in the end value does not pull it to
    // 0.
    return To(FlatAnchorPosOf(rect), Vec3(end, 0), seconds);
}

Tween AnchorPosX(Ref<RectTransform> rect, float end, float seconds) {
    return AxisTo(FlatAnchorPosOf(rect), 0, end, seconds);
}

Tween AnchorPosY(Ref<RectTransform> rect, float end, float seconds) {
    return AxisTo(FlatAnchorPosOf(rect), 1, end, seconds);
}

Tween SizeDelta(Ref<RectTransform> rect, Vec2 end, float seconds) {
    return To(SizeDeltaOf(rect), Vec3(end, 0), seconds);
}

Tween Pivot(Ref<RectTransform> rect, Vec2 end, float seconds) {
    return To(PivotOf(rect), Vec3(end, 0), seconds);
}

VectorProperty AnchorPosOf(Ref<RectTransform> rect) {
    return {rect->GetObject(), [rect] { return Vec3(rect->AnchoredPosition(), rect->GetObject().LocalPosition().z); },
            [rect](Vec3 value) {
                // The order matters: this sets z but also puts the anchored x and y into the local
                // position, which the next call replaces while keeping z. Reversed, the object
                // would end up off its anchors.
                rect->GetObject().SetLocalPosition(value);
                rect->SetAnchoredPosition(value);
            }};
}

VectorProperty SizeDeltaOf(Ref<RectTransform> rect) {
    return PairOf(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

VectorProperty PivotOf(Ref<RectTransform> rect) {
    return PairOf(rect, &RectTransform::Pivot, &RectTransform::SetPivot);
}

VectorProperty AnchorMinOf(Ref<RectTransform> rect) {
    // The setter passes on the current other anchor, so both anchors can be tweened at the same
    // time.
    return PairOf(rect, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
}

VectorProperty AnchorMaxOf(Ref<RectTransform> rect) {
    return PairOf(rect, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
}

}  // namespace engine::tween
