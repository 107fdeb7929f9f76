/*
 * Small components for the lesson screens, each working on its own object; the only state they
 * share is the list of `LessonPart` objects, which `ShutDuringLessons` polls in its late update.
 */
#include "game/tutorial/TutorialWidgets.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Button.h"
#include "game/board/Utils.h"

namespace game {
namespace {

// Canvas units.
constexpr float BubbleGap = 60;
constexpr float ScreenMargin = 24;
constexpr float TailInset = 80;

}  // namespace

void Helper::OnEnable() {
    tween::Scale(GetObject(), scale, time).SetDelay(delayTime);
}

void TutorialBlackScreen::OnCreate() {
    btn->SetEnabled(false);
    tween::DelayedCall(
        this, delay, [this] { btn->SetEnabled(true); }, Clock::Unscaled);
}

void TutorialButtonClick::OnCreate() {
    button = GetObject().Get<Button>();
}

void TutorialButtonClick::HandlePointerDown(const PointerEvent&) {
    if (button->IsEnabled()) button->OnClick.Invoke();
}

void ShutDuringLessons::OnCreate() {
    _group = GetObject().Add<CanvasGroup>();
}

void ShutDuringLessons::LateUpdate() {
    _group->interactable = LessonPart::All().Count() == 0;
}

void TargetArea::OnEnable() {
    GetObject().SetPosition(Utils::PathToWorldPoint(startCell));
}

void PointingBubble::LateUpdate() {
    Object& screen = *GetObject().Parent();
    const Vec2 half = RectTransform::Of(GetObject()).Size() / 2.0f;
    const Vec3 aim = screen.InverseTransformPoint(target->WorldCenter());
    // On a screen 1080 wide, a bubble 400 wide has a reach of 540 - 200 - 24 = 316: a target at
    // 400 leaves it at 316 and shifts the tail by 84. The floor of 0 keeps the clamp's bounds in
    // order when the bubble is too wide.
    const float reach = std::max(RectTransform::Of(screen).Size().x / 2 - half.x - ScreenMargin, 0.0f);
    const float x = std::clamp(aim.x, -reach, reach);
    const float rise = target->Size().y / 2 + BubbleGap + half.y;
    GetObject().SetLocalPosition({x, aim.y + (above ? rise : -rise), 0});
    // Needs a bubble at least twice `TailInset` wide, since `std::clamp` must not get a lower
    // bound above the upper one.
    tail->SetLocalPosition({std::clamp(aim.x - x, TailInset - half.x, half.x - TailInset), tail->LocalPosition().y, 0});
}

}  // namespace game
