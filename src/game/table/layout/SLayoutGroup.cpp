/*
 * Collects the children to lay out, answers for padding and alignment, and brings children to
 * their places at once, by tweens or by a step per pass. CalculateLayoutInputHorizontal has to
 * open a pass, since it rebuilds the child list that the later stages read. Derived groups then
 * hand children to PlaceChild, which goes on to Resize and SetPosition. These keep each child's
 * tweens in _motions, so that a later pass can let a move run on or replace it.
 */
#include "game/table/layout/SLayoutGroup.h"

#include "engine/ui/UiTweens.h"
#include "game/table/layout/SmoothMoveInfo.h"

namespace game {
namespace {

bool IsLaidOut(const Object& child) {
    if (!child.IsActiveInHierarchy()) return false;
    const auto ignorers = child.GetAll<ILayoutIgnorer>();
    // A child is left out only if all its ignorers agree; a single one that answers no keeps it in
    // the layout.
    return ignorers.empty() || !std::ranges::all_of(ignorers, [](const auto& part) { return part->IgnoreLayout(); });
}

Vec2 StepTowards(Vec2 from, Vec2 to, float maxDistance) {
    return MoveTowards(Vec3(from, 0), Vec3(to, 0), maxDistance);
}

}  // namespace

void SLayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    // A request made during a rebuild is held until the next step, so that it does not interfere
    // with the one under way.
    if (layout::IsRebuilding()) {
        StartRoutine(DelayedSetDirty());
    } else {
        layout::MarkForRebuild(GetRect());
    }
}

Routine SLayoutGroup::DelayedSetDirty() {
    co_await NextStep();
    layout::MarkForRebuild(GetRect());
}

void SLayoutGroup::OnDisable() {
    m_Tracker.Clear();
    layout::MarkForRebuild(GetRect());
}

void SLayoutGroup::OnRectResized() {
    const Ref<Object> parent = GetObject().Parent();
    // A group directly inside another leaves its resizes to the parent's layout.
    if (!parent || !parent->Get<ILayoutGroup>()) SetDirty();
}

void SLayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    for (const Ref<Object>& child : GetObject().Children()) {
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        if (rect && IsLaidOut(*child)) m_RectChildren.push_back(rect);
    }
    // Drops the motions of children whose reference has become null, so the map does not keep
    // growing.
    std::erase_if(_motions, [](const auto& entry) { return !entry.first; });
    // Drive claims the properties again during the pass, so a child that has left the layout is no
    // longer held.
    m_Tracker.Clear();
}

float SLayoutGroup::LeadingPadding(int axis) const {
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
}

float SLayoutGroup::CombinedPadding(int axis) const {
    return LeadingPadding(axis) + static_cast<float>(axis == 0 ? m_Padding.right : m_Padding.bottom);
}

float SLayoutGroup::AlignmentOn(int axis) const {
    const int alignment = static_cast<int>(m_ChildAlignment);
    // Reads the alignment as a cell of a 3 by 3 table numbered row by row: 5 gives 5 % 3 = 2, so
    // 1.0 on x, and 5 / 3 = 1, so 0.5 on y.
    return static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
}

float SLayoutGroup::StartOffset(int axis, float requiredSpace) const {
    // The surplus may be negative: centred content that is 40 too wide starts 20 before the
    // leading padding.
    const float surplus = GetRect().Size()[axis] - (requiredSpace + CombinedPadding(axis));
    return LeadingPadding(axis) + surplus * AlignmentOn(axis);
}

void SLayoutGroup::Drive(RectTransform& child, unsigned properties) {
    m_Tracker.Add(child, driven::Anchors | properties);
    child.SetAnchors({0, 1}, {0, 1});
}

void SLayoutGroup::PlaceChild(RectTransform& child, int axis, float start, std::optional<float> size, float scale) {
    Drive(child, axis == 0 ? driven::PositionX : driven::PositionY);
    const float extent = size.value_or(child.SizeDelta()[axis]) * scale;
    if (size) {
        Drive(child, axis == 0 ? driven::SizeX : driven::SizeY);
        Vec2 target = child.SizeDelta();
        target[axis] = *size;
        if (MaxItemSizeX > 0) target.x = std::clamp(target.x, 0.0f, MaxItemSizeX);
        Resize(child, target);
    }
    const Vec2 pivot = child.Pivot();
    // Anchored at the top left with y pointing up, a child further down has a lower y. With start
    // 10, extent 50 and pivot 0.5, y is -10 - 25 = -35.
    SetPosition(child, axis, axis == 0 ? start + extent * pivot.x : -start - extent * (1 - pivot.y));
}

void SLayoutGroup::Motion::Stop() const {
    // The flag turns true after nine tenths of the duration, which is 0.27 of 0.3 seconds. A
    // move's start includes its delay, so one still waiting gives false.
    tween.Kill(Time::Now() - start > 0.9 * seconds);
}

void SLayoutGroup::Resize(RectTransform& child, Vec2 size) {
    Motion& resize = _motions[child].resize;
    resize.Stop();
    if (!Animate) {
        child.SetSizeDelta(size);
    } else if (UseTweens) {
        // Only the width decides the pace: with a moveDuration of 0.3, narrowing takes 0.05
        // seconds.
        const float seconds = size.x < child.SizeDelta().x ? moveDuration / 6 : moveDuration;
        resize = {tween::SizeDelta(child, size, seconds).SetEase(Ease::Linear), Time::Now(), seconds};
    } else {
        tween::Kill(child.GetObject());
        // This is one step per pass, so a distant size is reached only over repeated passes.
        child.SetSizeDelta(StepTowards(child.SizeDelta(), size, Time::Delta() * moveDuration * SizeLerpSpeed));
    }
}

void SLayoutGroup::SetPosition(RectTransform& child, int axis, float target) {
    Vec2 position = child.AnchoredPosition();
    position[axis] = target;
    if (!Animate) {
        child.SetAnchoredPosition(position);
    } else if (UseTweens) {
        TweenPosition(child, axis, target);
    } else {
        tween::Kill(child.GetObject());
        child.SetAnchoredPosition(StepTowards(child.AnchoredPosition(), position, MoveLerpSpeed * Time::Delta()));
    }
}

void SLayoutGroup::TweenPosition(RectTransform& child, int axis, float target) {
    const Ref<SmoothMoveInfo> info = child.GetObject().Get<SmoothMoveInfo>();
    const float delay = info ? info->Delay : 0;
    // Reading the request also clears it, so it forces one restart and not one in each pass.
    const bool forced = info && std::exchange(info->NeedForceReset, false);
    Motion& move = _motions[child].moves[axis];
    // Starting again for the same target would renew the delay and the duration, and with frequent
    // passes the child might never arrive.
    if (!forced && move.tween.IsActive() && std::abs(move.end - target) < 0.001f) return;

    // Taken before the old tween is stopped, so that it tells whether the child had any way to go.
    // One already in place reports no completion.
    const bool travels = child.AnchoredPosition()[axis] != target;
    move.Stop();
    const Tween tween = axis == 0 ? tween::AnchorPosX(child, target, moveDuration).SetEase(Ease::Linear)
                                  : tween::AnchorPosY(child, target, moveDuration).SetEase(YAnimate);
    tween.SetDelay(delay);
    if (info && travels) tween.OnComplete(info, [info] { info->FireComplete(); });
    move = {tween, Time::Now() + delay, moveDuration, target};
}

}  // namespace game
