/*
 * Runs any `DragStep` and moves the hand that shows it. `Arm` waits for a drag and books the hand,
 * `OnDragStart` hides the hand and listens for the outcome, and `Check` either arms the step again
 * or runs its `disable` and then its `next`. The timers and the loop hold the step by reference,
 * so a step must outlive them, as the static ones do.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/figures/InputManager.h"
#include "game/flow/EventsManager.h"
#include "game/tutorial/steps/Tutorial1.h"

namespace game::Tutorial::Scripts {

// One stroke fades in until 0.2 seconds, moves from 0.3 to 1.8 and has faded out at 2.0. The loop
// repeats every 2.3 seconds, so the hand is hidden for 0.3 between strokes. A longer stroke needs
// a longer interval there.
void Tutorial1::HandMoveAnimation(Vec3 startPoint, Vec3 endPoint) {
    Hand->GetObject().SetPosition(startPoint);
    Hand->color.a = 0;
    tween::Fade(Hand, 1, 0.2f);
    tween::Move(Hand->GetObject(), endPoint, 1.5f).SetDelay(0.3f);
    tween::Fade(Hand, 0, 0.2f).SetDelay(1.8f);
}

void Tutorial1::HandTap(Vec3 position) {
    DisableHandAndAnimation();
    Hand->GetObject().SetActive(true);
    Hand->color.a = 1;
    Hand->GetObject().Get<Animator>()->SetBool("tap", true);
    Hand->GetObject().SetPosition(position);
}

void Tutorial1::DisableHandAndAnimation() {
    // A hand that is booked but not yet shown must go too, or it would appear after its step has
    // ended.
    _comingHand.Kill();
    _sequence.Kill();
    // The move runs on the object and the fades on the image, so each needs its own kill.
    tween::Kill(Hand->GetObject());
    tween::Kill(Hand);
    Hand->GetObject().SetActive(false);
}

void Tutorial1::StartHandLoop(const DragStep& step) {
    DisableHandAndAnimation();
    AimHand(step);
    Hand->GetObject().SetActive(true);
    Hand->GetObject().Get<Animator>()->SetBool("tap", false);
    Hand->GetObject().SetPosition(_startPoint);
    Hand->color.a = 0;
    const auto stroke = [this, &step] {
        // Anew each time: at the first stroke the figure may still have been on its way back to the table.
        AimHand(step);
        HandMoveAnimation(_startPoint, _endPoint);
    };
    _sequence = tween::MakeSequence(this).AppendCallback(stroke).AppendInterval(2.3f);
    _sequence.SetLoops(-1);
}

// The finger holds a figure by its middle, so the stroke runs between middles and not between start cells.
void Tutorial1::AimHand(const DragStep& step) {
    const Figure& figure = *(this->*step.figure);
    const Vec3 end = step.partner ? (this->*step.partner)->SensorParent()->Position()
                                  : this->*step.place + Utils::AreaOffset(figure.GetArea());
    _startPoint = _camera->WorldToScreenPoint(figure.SensorParent()->Position());
    _endPoint = _camera->WorldToScreenPoint(end - InputManager::Instance->_offset);
}

void Tutorial1::Arm(const DragStep& step) {
    if ((this->*step.isDone)()) return;
    EventsManager::OnFigureDragStart.Add(this, step.onDragStart);
    // A tap can turn a figure on the board into its place without any drag.
    EventsManager::OnAddFigureToGrid.Add(this, step.check);
    _comingHand = After(_delayTime + 0.1f, Clock::Unscaled, [this, &step] {
        // The order matters: a finished merge may have used up the figure, and asking `Require`
        // first would then give up a lesson that is going well.
        if ((this->*step.isDone)() || !Require({this->*step.figure}) || !step.showsHand) return;
        if (step.partner && !Require({this->*step.partner})) return;
        if (step.partner) log::Message("Enabling hand");
        StartHandLoop(step);
    });
}

void Tutorial1::OnDragStart(const DragStep& step) {
    EventsManager::OnFigureDragStart.Remove(this, step.onDragStart);
    ListenToFigures(step.check);
    DisableHandAndAnimation();
}

void Tutorial1::Check(const DragStep& step) {
    // Everything is unhooked before the test, so a step that is done leaves no listener behind,
    // and one that is not gets them back from `Arm`.
    EventsManager::OnFigureDragStart.Remove(this, step.onDragStart);
    ListenToFigures(step.check, false);
    DisableHandAndAnimation();
    const auto test = [this, &step] {
        if (!(this->*step.isDone)()) return Arm(step);
        (this->*step.disable)();
        (this->*step.next)();
    };
    step.checksLater ? CheckSoon(test) : test();
}

}  // namespace game::Tutorial::Scripts
