#pragma once

#include "game/table/layout/SLayoutGroup.h"

namespace game {

/// An animated layout group whose children fill cells of one size.
class SGridLayoutGroup : public SLayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { Change(m_StartCorner, corner); }
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { Change(m_StartAxis, axis); }
    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { Change(m_CellSize, size); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { Change(m_Spacing, spacing); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { Change(m_Constraint, constraint); }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { Change(m_ConstraintCount, std::max(count, 1)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int ChildCount() const { return static_cast<int>(RectChildren().size()); }
    /// How many lines the children make at that many to a line.
    int LinesOf(int perLine) const;
    /// Columns (axis 0) or rows: those that the constraint gives, or else those that fit.
    int CellsOn(int axis) const;
    float Span(int axis, int cells) const;

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace game
