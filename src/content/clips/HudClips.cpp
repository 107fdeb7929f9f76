/*
 * Builds the controllers for the alert banner and the speed button, both driven by triggers.
 * Unlike the battle clips, each call makes a new controller.
 */
#include "content/clips/HudClips.h"

namespace content {

using namespace engine;
using enum AnimationClip::Channel;
using enum AnimatorController::When;

std::shared_ptr<const AnimatorController> AlertController() {
    const Vec3 gone(0), full(1);
    const AnimationClip hidden{.tracks = {{"Banner", Scale, {{0, gone}}}}};
    // Pops up in 0.3 seconds, holds until 1.65, and is gone again at 1.9, where the clip ends at
    // the scale that "Hidden" keeps.
    const AnimationClip shown{
        .length = 1.9f,
        .loop = false,
        .tracks = {
            {"Banner", Scale, {{0, gone}, {0.3f, full, Ease::OutBack}, {1.65f, full}, {1.9f, gone, Ease::InBack}}}}};
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Hidden", hidden}, {"Shown", shown}},
                           .transitions = {{"", "Shown", Triggered, "Alert"}, {"Shown", "Hidden", ClipEnds}}});
}

std::shared_ptr<const AnimatorController> SpeedButtonController() {
    // The last key is at 0.5 of 1.2 seconds, which leaves a rest of 0.7 between pulses.
    const AnimationClip nudge{.length = 1.2f,
                              .tracks = {{"Icon", Scale, {{0, Vec3(1)}, {0.2f, Vec3(1.15f)}, {0.5f, Vec3(1)}}}}};
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Still", {}}, {"Battle", nudge}},
                           .transitions = {{"", "Battle", Triggered, "Start"}, {"", "Still", Triggered, "End"}}});
}

}  // namespace content
