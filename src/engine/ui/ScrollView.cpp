/*
 * Scrolls the content by moving its anchored position. Dragging, flinging and setting a normalized
 * position all end in one scroll step, which clamps the offset to the overhang and leaves locked
 * axes alone. A drag also builds up the velocity that the update spends after the release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float SpeedKeptPerStep = 0.95f;
constexpr float RestingSpeed = 0.05f;  ///< Units per step.

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    // The floor avoids a division by zero when the content does not overhang.
    return glm::clamp(Offset() / glm::max(Overhang(), Vec2(1e-3f)), 0.0f, 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    _velocity = Vec2(0);
    ScrollTo(position * Overhang());
}

void ScrollView::HandleBeginDrag(const PointerEvent&) {
    _dragging = true;
    _offsetAtPress = Offset();
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    const Vec2 before = Offset();
    // Measured from the press, not from the last event, so errors do not add up and a finger
    // beyond the end must come back first.
    ScrollTo(_offsetAtPress + ToLocal(event.pressPosition) - ToLocal(event.position));
    _velocity = Lerp(_velocity, Offset() - before, 0.5f);
}

void ScrollView::HandleEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::Update() {
    if (_dragging || glm::length(_velocity) < RestingSpeed) return;
    ScrollTo(Offset() + _velocity);
    _velocity *= SpeedKeptPerStep;
}

Vec2 ScrollView::Overhang() const {
    return glm::max(content->Size() - GetRect().Size(), Vec2(0));
}

/// From the content's lower left corner to the view's.
Vec2 ScrollView::Offset() const {
    return GetRect().LocalRect().min - Vec2(content->GetObject().LocalPosition()) - content->LocalRect().min;
}

void ScrollView::ScrollTo(Vec2 offset) {
    const Vec2 overhang = Overhang();
    const Vec2 movable(horizontal && overhang.x > 0, vertical && overhang.y > 0);
    // A larger offset moves the content the other way: from 50 to a wanted 250 with an overhang of
    // 200, the shift is 50 - 200 = -150.
    const Vec2 shift = (Offset() - glm::clamp(offset, Vec2(0), overhang)) * movable;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const {
    return GetObject().GetInParent<Canvas>()->ToLocal(GetObject(), screenPoint).value_or(Vec2(0));
}

}  // namespace engine
