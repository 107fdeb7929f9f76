/*
 * Plays a tutorial by reacting to what is on the screen. FollowLesson waits for a text or a hand,
 * taps the text away or leaves the hand to FollowHand, and ends once neither turns up in time.
 * FollowHand turns the pointer's motion into one tap or one drag.
 */
#include "playtest/Hand.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "playtest/Session.h"
#include "playtest/Targets.h"

namespace playtest {

using namespace game;

bool FollowHand(Session& session) {
    const TutorialManager& director = *TutorialManager::Instance;
    const Ref<Image> hand = director._tutorial1 ? director._tutorial1->Hand : director.hand;
    Object& pointer = hand->GetObject();
    if (!pointer.IsActiveInHierarchy()) return false;
    if (pointer.Get<Animator>()->GetBool("tap")) {
        session.Tap(pointer.Position());
        return true;
    }

    // A stroke runs from where the hand fades in to where it fades out.
    const auto watchUntil = [&](bool seen) {
        return session.Until([&] { return (hand->color.a > 0) == seen; }, 3) && pointer.IsActiveInHierarchy();
    };
    // Waits for the hand to vanish and come back, because joining a stroke halfway would give a
    // wrong starting point. A wait that runs out, or a hidden pointer, ends the attempt without a
    // drag.
    if (!watchUntil(false) || !watchUntil(true)) return false;
    const Vec2 from = pointer.Position();
    if (!watchUntil(false)) return false;
    session.Drag(from, pointer.Position());
    return true;
}

void FollowLesson(Session& session) {
    constexpr float QuietSeconds = 1.8f;
    constexpr int MostSteps = 40;
    const auto isAsking = [] {
        return ControlPoint("Continue") || TutorialManager::Instance->hand->IsActiveAndEnabled();
    };
    for (int step = 0; session.Until(isAsking, QuietSeconds); ++step) {
        // Forty requests are handled; one more means that the lesson keeps asking for the same
        // thing.
        if (step == MostSteps) throw std::runtime_error("the lesson does not go on");
        // A person looks first, and meanwhile the spotlight comes to rest.
        session.Wait(0.6f);
        if (const auto text = ControlPoint("Continue")) {
            session.Tap(*text);
        } else {
            FollowHand(session);
        }
    }
}

}  // namespace playtest
