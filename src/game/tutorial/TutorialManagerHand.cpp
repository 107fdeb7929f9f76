/*
 * Drives the tutorial hand, which either repeats a drag stroke between two screen points or taps
 * at one. A delayed start sits in `tween` and the running loop in `sequence`, so the two can be
 * cancelled separately. The loop reads `startPoint` and `endPoint` afresh for each stroke; the
 * start methods here fill in only the first, and the caller has to set the second.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/figures/InputManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

/// Seconds from one stroke's start to the next.
constexpr float StrokeInterval = 2.3f;

}  // namespace

Vec3 TutorialManager::GetHandPoint(int x, Vec3 offset) {
    // The result is a world point, unlike `startPoint` and `endPoint`, which are in screen pixels.
    return Utils::PathToWorldPoint({x, -5}) + Right + offset;
}

Vec3 TutorialManager::GrabPoint(const Figure& grabbed) const {
    return _camera->WorldToScreenPoint(grabbed.SensorParent()->Position());
}

Vec3 TutorialManager::DropPoint(const Figure& dropped, Vec2i startCell) const {
    const Vec3 middle = Utils::PathToWorldPoint(startCell) + Utils::AreaOffset(dropped.GetArea());
    // The offset between finger and dragged figure is taken off before the projection: with the
    // middle at x = 3 and an offset of 1, the hand goes to x = 2.
    return _camera->WorldToScreenPoint(middle - InputManager::Instance->_offset);
}

void TutorialManager::StartPoint() {
    // Without a `figureMerge` the previous `startPoint` stays in use.
    if (figureMerge) startPoint = GrabPoint(*figureMerge);
}

void TutorialManager::StartHandAnimation() {
    tween.Kill();
    tween = After(0.3f, [this] {
        StartPoint();
        StartHandLoop();
    });
}

void TutorialManager::ShowHandAfter(float seconds, Ref<Figure> from) {
    tween.Kill();
    const auto start = [this, from, before = from->GetFigurePosition()] {
        if (!from) return;
        // Compares with the position taken when the wait began. A figure that is held, or has
        // moved by more than 0.01 since, gets another wait of `delayTime` with a fresh position.
        if (from->IsSelected || Distance(before, from->GetFigurePosition()) > 0.01f) {
            ShowHandAfter(delayTime, from);
            return;
        }
        startPoint = GrabPoint(*from);
        StartHandLoop();
    };
    tween = After(seconds, start);
}

void TutorialManager::StartHandLoop() {
    HideHand();
    hand->GetObject().SetActive(true);
    hand->GetObject().SetPosition(startPoint);
    hand->color.a = 0;
    sequence = tween::MakeSequence(this);
    sequence.AppendCallback([this] { HandMoveAnimation(startPoint, endPoint); }).AppendInterval(StrokeInterval);
    sequence.SetLoops(-1);
}

void TutorialManager::HandMoveAnimation(Vec3 from, Vec3 to) {
    Object& pointer = hand->GetObject();
    pointer.Get<Animator>()->SetBool("tap", false);
    pointer.SetPosition(from);
    hand->color.a = 0;
    tween::Fade(hand, 1, 0.2f);
    tween::Move(pointer, to, 1.5f).SetDelay(0.3f).SetEase(Ease::InOutSine);
    // The move starts at 0.3 and takes 1.5 seconds, so this fade begins as it arrives and ends at
    // 2.0, before the next stroke at 2.3.
    tween::Fade(hand, 0, 0.2f).SetDelay(1.8f);
}

void TutorialManager::HandTap(Vec3 pos) {
    HideHand();
    Object& pointer = hand->GetObject();
    pointer.SetActive(true);
    // A stroke can leave the alpha at 0, which would make the tap invisible.
    hand->color = White;
    pointer.Get<Animator>()->SetBool("tap", true);
    pointer.SetLocalScale(1);
    pointer.SetPosition(pos);
}

void TutorialManager::HideHand() {
    // `tween` is left alone here, because `StartHandLoop` calls this from inside that tween's own
    // action.
    sequence.Kill();
    tween::Kill(hand->GetObject());
    tween::Kill(hand);
    hand->GetObject().SetActive(false);
    hand->GetObject().SetLocalRotation(NoRotation);
}

void TutorialManager::StopHandAnimation() {
    HideHand();
    hand->GetObject().SetPosition(startPoint);
    tween.Kill();
}

}  // namespace game
