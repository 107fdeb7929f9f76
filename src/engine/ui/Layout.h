#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

/// Tells a layout group how much room its object wants. A negative size has no opinion.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    /// Among an object's elements the highest priority decides, and among equals the largest size.
    virtual int LayoutPriority() const = 0;
};

/// Places the children of its object.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Lets an object ask to be left out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

/// The properties of a rectangle that a layout group may take charge of. Combine them with `|`.
namespace driven {
enum : unsigned { Anchors = 1, PositionX = 2, PositionY = 4, SizeX = 8, SizeY = 16 };
}

/// A layout group's record of which properties of which children it sets.
class DrivenTracker {
public:
    void Add(RectTransform& child, unsigned properties);
    unsigned PropertiesOf(const RectTransform& child) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<std::pair<Ref<RectTransform>, unsigned>> _entries;
};

/// The layout pass. For each axis, horizontal first, it asks the elements for their sizes, children before parents, and
/// then lets the groups place their children, parents before children. Only enabled components take part.
///
/// Nothing is marked by itself, except that a rectangle marks its parent's group when its object is activated or
/// deactivated. A group marks itself in `OnEnable`, `OnChildrenChanged`, `OnRectResized` and its setters.
namespace layout {

/// The outermost of the unbroken chain of groups on and above the rectangle is rebuilt in this step's layout phase.
void MarkForRebuild(RectTransform& rect);
void ForceRebuild(RectTransform& rect);
/// True during the layout phase, and not during a forced rebuild outside it.
bool IsRebuilding();
/// The layout phase. The world calls it.
void RebuildMarked();

/// What the rectangle's elements ask for on an axis (0 is horizontal); 0 without any.
float MinSize(const RectTransform& rect, int axis);
/// Never below the minimum.
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

}  // namespace layout
}  // namespace engine
