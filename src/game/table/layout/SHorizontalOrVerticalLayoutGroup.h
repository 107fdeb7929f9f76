#pragma once

#include "game/table/layout/SLayoutGroup.h"

namespace game {

/// An animated layout group whose children stand in one line.
class SHorizontalOrVerticalLayoutGroup : public SLayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { Change(m_Spacing, spacing); }
    void SetSpacingWithoutRebuild(float spacing) { m_Spacing = spacing; }

    // Each flag exists once for each axis.

    /// Children share the room that is left over.
    bool ChildForceExpand(int axis) const { return _forceExpand[axis]; }
    void SetChildForceExpand(int axis, bool expand) { Change(_forceExpand[axis], expand); }
    /// The group sets the children's sizes.
    bool ChildControl(int axis) const { return _control[axis]; }
    void SetChildControl(int axis, bool control) { Change(_control[axis], control); }
    /// A child takes room according to its scale.
    bool ChildScale(int axis) const { return _useScale[axis]; }
    void SetChildScale(int axis, bool useScale) { Change(_useScale[axis], useScale); }

    bool ReverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool reverse) { Change(m_ReverseArrangement, reverse); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(1); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    explicit SHorizontalOrVerticalLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

private:
    Sizes SizesOf(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    void Measure(int axis);
    void Arrange(int axis);
    void ArrangeAcross(const std::vector<Ref<RectTransform>>& children, int axis);
    void ArrangeAlong(const std::vector<Ref<RectTransform>>& children, int axis);
    void PlaceInCell(RectTransform& child, int axis, float start, float cellSize);

    int _lineAxis;
    float m_Spacing = 0;
    std::array<bool, 2> _forceExpand{true, true};
    std::array<bool, 2> _control{true, true};
    std::array<bool, 2> _useScale{false, false};
    bool m_ReverseArrangement = false;
};

/// Left to right.
class SHorizontalLayoutGroup : public SHorizontalOrVerticalLayoutGroup {
public:
    SHorizontalLayoutGroup() : SHorizontalOrVerticalLayoutGroup(0) {}

    void ForceUpdate() { SetDirty(); }
};

/// Top to bottom.
class SVerticalLayoutGroup : public SHorizontalOrVerticalLayoutGroup {
public:
    SVerticalLayoutGroup() : SHorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace game
