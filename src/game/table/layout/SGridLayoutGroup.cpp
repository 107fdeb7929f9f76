/*
 * Fills a grid of equal cells line by line. The Calculate methods report the room it needs,
 * SetLayoutHorizontal sizes the children, and SetLayoutVertical places them on both axes, since
 * the positions depend on width and height together. A flexible grid reads its column count from
 * the current width, so the width must be settled before the height is calculated.
 */
#include "game/table/layout/SGridLayoutGroup.h"

#include <limits>

namespace game {

int SGridLayoutGroup::LinesOf(int perLine) const {
    // Rounds up in whole numbers: 7 children at 3 to a line give 2 + 1 = 3 lines.
    return ChildCount() / perLine + (ChildCount() % perLine != 0);
}

int SGridLayoutGroup::CellsOn(int axis) const {
    if (m_Constraint != Constraint::Flexible) {
        const int fixedAxis = m_Constraint == Constraint::FixedColumnCount ? 0 : 1;
        return axis == fixedAxis ? m_ConstraintCount : LinesOf(m_ConstraintCount);
    }
    const float pitch = m_CellSize[axis] + m_Spacing[axis];
    // Cells that take no room would fit without end. LinesOf only divides by this value, so it
    // does not overflow and gives one line.
    if (pitch <= 0) return std::numeric_limits<int>::max();
    // The last cell needs no spacing after it, so one is added back, and 0.001 absorbs rounding.
    // With 320 of room, cells of 100 and spacing of 10, 330.001 / 110 gives 3 cells.
    const float room = GetRect().Size()[axis] - CombinedPadding(axis) + m_Spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(room / pitch));
}

float SGridLayoutGroup::Span(int axis, int cells) const {
    return (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cells) - m_Spacing[axis];
}

void SGridLayoutGroup::CalculateLayoutInputHorizontal() {
    SLayoutGroup::CalculateLayoutInputHorizontal();
    const bool flexible = m_Constraint == Constraint::Flexible;
    const int fewest = flexible ? 1 : CellsOn(0);
    const int preferred = flexible ? static_cast<int>(std::ceil(std::sqrt(ChildCount()))) : fewest;
    Totals(0) = {CombinedPadding(0) + Span(0, fewest), CombinedPadding(0) + Span(0, preferred), -1};
}

void SGridLayoutGroup::CalculateLayoutInputVertical() {
    const int rows = m_Constraint == Constraint::Flexible ? LinesOf(CellsOn(0)) : CellsOn(1);
    const float height = CombinedPadding(1) + Span(1, rows);
    Totals(1) = {height, height, -1};
}

void SGridLayoutGroup::SetLayoutHorizontal() {
    for (const Ref<RectTransform>& child : RectChildren()) {
        Drive(*child, driven::PositionX | driven::PositionY | driven::SizeX | driven::SizeY);
        child->SetSizeDelta(m_CellSize);
    }
}

void SGridLayoutGroup::SetLayoutVertical() {
    if (ChildCount() == 0) return;
    const int along = static_cast<int>(m_StartAxis);
    const int across = 1 - along;
    const int perLine = CellsOn(along);
    Vec2i used;
    // Only cells in use count, so that 2 children where 5 would fit are aligned as a block of 2.
    used[along] = std::min(perLine, ChildCount());
    used[across] = std::min(CellsOn(across), LinesOf(perLine));
    // Depends on the order of Corner: odd values are on the right, 2 and 3 at the bottom.
    // LowerLeft is 2, so only y is mirrored.
    const bool mirrored[] = {static_cast<int>(m_StartCorner) % 2 == 1, static_cast<int>(m_StartCorner) / 2 == 1};

    for (int index = 0; index < ChildCount(); ++index) {
        for (const int axis : {0, 1}) {
            int cell = axis == along ? index % perLine : index / perLine;
            if (mirrored[axis]) cell = used[axis] - 1 - cell;
            const float offset = (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cell);
            PlaceChild(*RectChildren()[index], axis, StartOffset(axis, Span(axis, used[axis])) + offset,
                       m_CellSize[axis]);
        }
    }
}

}  // namespace game
