#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Gives an object a rectangle that is anchored in its parent's. The object's position is the rectangle's pivot:
/// moving the object changes the anchored position, and the other way round.
class RectTransform : public Component {
public:
    /// The object's rectangle, added first if it has none: 100 by 100 around where the object stands.
    static RectTransform& Of(Object& object);

    /// Fractions of the parent's rectangle. Changing an anchor or the pivot keeps the anchored position.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// What the size exceeds the span between the anchors by: simply the size when the anchors coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _sizeDelta + ParentRect().size * (_anchorMax - _anchorMin); }
    /// In the object's own space.
    Rect LocalRect() const;
    /// The middle of the rectangle, in the world.
    Vec3 WorldCenter() const { return GetObject().TransformPoint(Vec3(LocalRect().Center(), 0)); }

private:
    void OnEnable() override;
    void OnDisable() override { MarkParentGroup(); }
    void OnParentChanged() override;

    const Rect& ParentRect() const;
    Rect ReadParentRect() const;
    Vec2 AnchorPoint() const;
    template <class Change>
    void Reshape(Change change);
    void MarkParentGroup();
    void Announce(bool resized);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    /// The last anchored position set and the local position it gave, so that it reads back without rounding.
    Vec2 _anchored{0};
    Vec2 _placedAt{NAN};
    mutable Rect _parentRect;
    mutable bool _knowsParent = false;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    /// Adds the rectangle if the object has none.
    RectTransform& GetRect() const;

private:
    friend class RectTransform;
    /// The rectangle's size changed. Also called while the object is inactive or being built.
    virtual void OnRectResized() {}

    mutable Ref<RectTransform> _rect;
};

}  // namespace engine
