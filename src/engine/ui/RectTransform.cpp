/*
 * Keeps an object's local position and its anchored rectangle in step. Setters of anchors, pivot
 * and size run through one reshaping step, which compares the state before and after, puts the
 * object back at its anchored position and announces a changed rectangle. An announcement hands
 * the new rectangle to the child rectangles, which reshape in turn, so a change travels down the
 * tree. The parent's rectangle is cached, and stays right only through these announcements and the
 * parent change callback.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace engine {

RectTransform& RectTransform::Of(Object& object) {
    if (const Ref<RectTransform> existing = object.Get<RectTransform>()) return *existing;
    RectTransform& rect = object.Add<RectTransform>();
    rect.Announce(false);
    return rect;
}

template <class Change>
void RectTransform::Reshape(Change change) {
    // Must be read before the change, since it may be worked out from the old anchor point.
    const Vec2 anchored = AnchoredPosition();
    const Rect before = LocalRect();
    const Vec2 anchorPoint = AnchorPoint();
    change();
    if (AnchorPoint() != anchorPoint) SetAnchoredPosition(anchored);
    if (const Rect after = LocalRect(); after != before) Announce(after.size != before.size);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    Reshape([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Reshape([&] { _sizeDelta = sizeDelta; });
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = GetObject().LocalPosition();
    // A position that differs from the one last set here was moved through the object, so the
    // stored pair no longer counts.
    return position == _placedAt ? _anchored : position - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchored = position;
    _placedAt = AnchorPoint() + position;
    GetObject().SetLocalPosition({_placedAt, GetObject().LocalPosition().z});
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of 100 with pivot 0.5 spans -50 to 50.
    return {-_pivot * size, size};
}

void RectTransform::OnEnable() {
    // Fills the cache early. Read first during a parent's announcement, it would already hold the
    // new rectangle, and the comparison in Reshape would see no change.
    ParentRect();
    MarkParentGroup();
}

void RectTransform::MarkParentGroup() {
    const Ref<Object> parent = GetObject().Parent();
    if (parent && parent->Get<ILayoutGroup>()) layout::MarkForRebuild(*this);
}

void RectTransform::OnParentChanged() {
    const Rect before = LocalRect();
    // An untouched local position means that the object was not to keep its place in the world.
    const bool keepAnchored = Vec2(GetObject().LocalPosition()) == _placedAt;
    _parentRect = ReadParentRect();
    if (keepAnchored) {
        SetAnchoredPosition(_anchored);
    } else {
        // NAN equals nothing, so the anchored position is then derived from where the object
        // stands.
        _placedAt = Vec2(NAN);
    }
    if (LocalRect() != before) Announce(true);
}

const Rect& RectTransform::ParentRect() const {
    if (!_knowsParent) {
        _parentRect = ReadParentRect();
        _knowsParent = true;
    }
    return _parentRect;
}

Rect RectTransform::ReadParentRect() const {
    const Ref<Object> parent = GetObject().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect& parent = ParentRect();
    // With a parent from -100 to 100, anchors 0.25 and 0.75 and pivot 0, this is -100 + 200 * 0.25
    // = -50.
    return parent.min + parent.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Announce(bool resized) {
    const Object& object = GetObject();
    const Rect own = LocalRect();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Ref<RectTransform> child = object.Child(i).Get<RectTransform>()) {
            child->Reshape([&] { child->_parentRect = own; });
        }
    }
    if (!resized) return;
    for (const Ref<UiComponent>& component : object.GetAll<UiComponent>()) component->OnRectResized();
}

RectTransform& UiComponent::GetRect() const {
    if (!_rect) _rect = RectTransform::Of(GetObject());
    return *_rect;
}

}  // namespace engine
