/*
 * Answers a layout group's questions from stored values alone, with no calculation in the input
 * passes. Every setter stores through a comparison that marks the rectangle for rebuild.
 */
#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sizes for a layout group, given by hand; -1 leaves one open. A change marks the layout for rebuild.
class LayoutElement : public UiComponent, public ILayoutElement, public ILayoutIgnorer {
public:
    // Returns what was set, including -1, while layout::MinSize gives what all of the object's
    // elements settle on.
    Vec2 MinSize() const { return _min; }
    Vec2 PreferredSize() const { return _preferred; }
    Vec2 FlexibleSize() const { return _flexible; }
    void SetMinSize(Vec2 size) { Change(_min, size); }
    void SetPreferredSize(Vec2 size) { Change(_preferred, size); }
    void SetFlexibleSize(Vec2 size) { Change(_flexible, size); }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return _min.x; }
    float PreferredWidth() const override { return _preferred.x; }
    float FlexibleWidth() const override { return _flexible.x; }
    float MinHeight() const override { return _min.y; }
    float PreferredHeight() const override { return _preferred.y; }
    float FlexibleHeight() const override { return _flexible.y; }
    // Outranks elements of priority 0 on the same object, but only for the sizes that are given
    // here.
    int LayoutPriority() const override { return 1; }
    bool IgnoreLayout() const override { return _ignore; }

private:
    // Only enabled elements are asked, so switching this one on or off changes the result as much
    // as a new size does.
    void OnEnable() override { layout::MarkForRebuild(GetRect()); }
    void OnDisable() override { layout::MarkForRebuild(GetRect()); }
    void Change(Vec2& field, Vec2 value);

    // Both axes start open, and each can be set alone: (200, -1) fixes only the width.
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignore = false;
};

}  // namespace engine
