#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/ui/Layout.h"
#include "services/Prelude.h"

namespace game {

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const Padding&) const = default;
};

// clang-format off
enum class Alignment {
    UpperLeft,  UpperCenter,  UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft,  LowerCenter,  LowerRight,
};
// clang-format on

/// A layout group that moves its children to their places by tweens. Subclasses work out the places, measured from the
/// group's top left corner; axis 0 is horizontal. A child's `SmoothMoveInfo` can delay or restart its move.
class SLayoutGroup : public UiComponent, public ILayoutElement, public ILayoutGroup {
public:
    float moveDuration = 1;  ///< Seconds. Growing takes as long, shrinking a sixth of it.
    bool Animate = true;     ///< Otherwise children jump.
    float MaxItemSizeX = 0;  ///< The widest that a child gets; 0 for no limit.
    bool UseTweens = true;   ///< Otherwise children take one step with every layout pass, at these speeds.
    float SizeLerpSpeed = 130;
    float MoveLerpSpeed = 8000;
    Ease YAnimate = Ease::Linear;

    Padding GetPadding() const { return m_Padding; }
    void SetPadding(Padding padding) { Change(m_Padding, padding); }
    Alignment ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment alignment) { Change(m_ChildAlignment, alignment); }
    /// The children of the last pass.
    const std::vector<Ref<RectTransform>>& RectChildren() const { return m_RectChildren; }
    /// Asks for a layout pass.
    void SetDirty();

    /// Gathers the children; an override calls it first.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totals[0].min; }
    float PreferredWidth() const override { return _totals[0].preferred; }
    float FlexibleWidth() const override { return _totals[0].flexible; }
    float MinHeight() const override { return _totals[1].min; }
    float PreferredHeight() const override { return _totals[1].preferred; }
    float FlexibleHeight() const override { return _totals[1].flexible; }
    int LayoutPriority() const override { return 0; }

protected:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) SetDirty();
    }

    Sizes& Totals(int axis) { return _totals[axis]; }
    float LeadingPadding(int axis) const;
    float CombinedPadding(int axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOn(int axis) const;
    float StartOffset(int axis, float requiredSpace) const;
    /// Anchors the child at the top left corner, and records what the group sets on it.
    void Drive(RectTransform& child, unsigned properties);
    /// Without a size the child keeps its own.
    void PlaceChild(RectTransform& child, int axis, float start, std::optional<float> size, float scale = 1);

private:
    struct Motion {
        Tween tween;
        double start = 0;  ///< When its delay ends, on the engine clock.
        float seconds = 0;
        float end = 0;  ///< Of a move.

        /// One that is nearly there is taken to its end.
        void Stop() const;
    };

    struct Motions {
        std::array<Motion, 2> moves;
        Motion resize;
    };

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnChildrenChanged() override { SetDirty(); }
    void OnRectResized() override;
    Routine DelayedSetDirty();
    void Resize(RectTransform& child, Vec2 size);
    void SetPosition(RectTransform& child, int axis, float target);
    void TweenPosition(RectTransform& child, int axis, float target);

    Padding m_Padding;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    std::array<Sizes, 2> _totals;
    std::vector<Ref<RectTransform>> m_RectChildren;
    std::map<Ref<RectTransform>, Motions> _motions;
    DrivenTracker m_Tracker;
};

}  // namespace game
