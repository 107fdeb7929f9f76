/*
 * Lays children out in a line along _lineAxis, with the same code for rows and columns. Measure
 * sums the children's sizes along the line, takes the largest across it, and stores the result in
 * Totals. ArrangeAlong shares out the group's real size by those totals, so its axis must have
 * been measured first. ArrangeAcross fits each child on its own, and both finish in PlaceInCell.
 */
#include "game/table/layout/SHorizontalOrVerticalLayoutGroup.h"

namespace game {

void SHorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    SLayoutGroup::CalculateLayoutInputHorizontal();
    Measure(0);
}

SLayoutGroup::Sizes SHorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    // A child whose size is not controlled has its present size as both minimum and preferred, so
    // it is never squeezed.
    Sizes sizes{child.SizeDelta()[axis], child.SizeDelta()[axis], 0};
    if (_control[axis]) {
        sizes = {layout::MinSize(child, axis), layout::PreferredSize(child, axis), layout::FlexibleSize(child, axis)};
    }
    // This also gives a share to a child of fixed size: its cell grows, but PlaceInCell leaves the
    // child as it is.
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float SHorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    return _useScale[axis] ? child.GetObject().LocalScale()[axis] : 1;
}

void SHorizontalOrVerticalLayoutGroup::Measure(int axis) {
    const float padding = CombinedPadding(axis);
    Sizes total{padding, padding, 0};
    for (const Ref<RectTransform>& child : RectChildren()) {
        const Sizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        if (axis == _lineAxis) {
            // Three children of 100 with spacing 10 need 320, not 330, as nothing follows the last
            // one.
            const float gap = child == RectChildren().back() ? 0 : m_Spacing;
            total.min += sizes.min * scale + gap;
            total.preferred += sizes.preferred * scale + gap;
            total.flexible += sizes.flexible * scale;
        } else {
            total.min = std::max(total.min, sizes.min * scale + padding);
            total.preferred = std::max(total.preferred, sizes.preferred * scale + padding);
            total.flexible = std::max(total.flexible, sizes.flexible * scale);
        }
    }
    // A child's minimum can exceed its preferred size. Raising the total keeps the range that
    // ArrangeAlong interpolates over from running backwards.
    total.preferred = std::max(total.min, total.preferred);
    Totals(axis) = total;
}

void SHorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    // A copy is reversed, because Measure finds the last child by the order of RectChildren.
    std::vector<Ref<RectTransform>> children = RectChildren();
    if (m_ReverseArrangement) std::ranges::reverse(children);
    axis == _lineAxis ? ArrangeAlong(children, axis) : ArrangeAcross(children, axis);
}

void SHorizontalOrVerticalLayoutGroup::ArrangeAcross(const std::vector<Ref<RectTransform>>& children, int axis) {
    const float size = GetRect().Size()[axis];
    for (const Ref<RectTransform>& child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        const float most = sizes.flexible > 0 ? size : sizes.preferred;
        // With a size of 200, padding of 20, minimum 50 and preferred 120, a child gets 120, or
        // 180 if it is flexible. The minimum wins even where it does not fit.
        const float required = std::max(sizes.min, std::min(size - CombinedPadding(axis), most));
        PlaceInCell(*child, axis, StartOffset(axis, required * ScaleOf(*child, axis)), required);
    }
}

void SHorizontalOrVerticalLayoutGroup::ArrangeAlong(const std::vector<Ref<RectTransform>>& children, int axis) {
    const float size = GetRect().Size()[axis];
    const Sizes total = Totals(axis);
    const float surplus = size - total.preferred;
    const bool hasSlack = surplus > 0 && total.flexible == 0;
    const float share = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;
    // Between a minimum of 200 and a preferred total of 300, a size of 250 gives 0.5, so each
    // child gets the midpoint of its own two sizes. Above 300, a surplus of 60 over a flexible
    // total of 3 adds 20 per flexible unit instead.
    const float comfort = InverseLerp(total.min, total.preferred, size);

    // Alignment matters only when nothing flexible takes up the surplus. The padding comes off
    // because the total includes it and StartOffset adds it again.
    float position = hasSlack ? StartOffset(axis, total.preferred - CombinedPadding(axis)) : LeadingPadding(axis);
    for (const Ref<RectTransform>& child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        const float cellSize = Lerp(sizes.min, sizes.preferred, comfort) + sizes.flexible * share;
        PlaceInCell(*child, axis, position, cellSize);
        // The step uses the scaled size but plain spacing: a cell of 100 at scale 0.5 with spacing
        // 10 puts the next child 60 further on.
        position += cellSize * ScaleOf(*child, axis) + m_Spacing;
    }
}

void SHorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform& child, int axis, float start, float cellSize) {
    if (_control[axis]) {
        PlaceChild(child, axis, start, cellSize, ScaleOf(child, axis));
    } else {
        // The child keeps its size and is aligned within its cell: 60 wide in a cell of 100,
        // centred, it starts 20 in.
        const float inset = (cellSize - child.SizeDelta()[axis]) * AlignmentOn(axis);
        PlaceChild(child, axis, start + inset, std::nullopt, ScaleOf(child, axis));
    }
}

}  // namespace game
