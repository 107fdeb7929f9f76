/*
 * Builds the controllers of the towers, their signs and the popups. The cannon and the mortar
 * switch between "Idle" and "Attack" and announce the shot through a clip event, while the others
 * play a single clip. Each controller is built on first use and then shared.
 */
#include "content/clips/TowerClips.h"

#include "game/towers/AttackHandler.h"

namespace content {
namespace {

using Channel = AnimationClip::Channel;
using When = AnimatorController::When;

const Vec3 Rest{0};
const Vec3 Whole{1};

std::shared_ptr<const AnimatorController> Share(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// A single state with no way out, for motions that need no parameter.
std::shared_ptr<const AnimatorController> Only(AnimationClip clip) {
    return Share({.states = {{"Play", std::move(clip), ""}}, .transitions = {}});
}

// `Shot` times both the event and the keys around it, so the recoil cannot drift from the shot.
// The barrels creep to 0.06, kick back to -0.34 within 0.07 seconds, and are home at 0.8.
AnimationClip CannonShot() {
    constexpr float Shot = 0.2f;
    return {
        .length = 1,
        .tracks =
            {{"Barrels",
              Channel::Position,
              {{0, Rest}, {Shot, {0, 0, 0.06f}}, {Shot + 0.07f, {0, -0.04f, -0.34f}, Ease::OutQuad}, {0.8f, Rest}}},
             {"",
              Channel::Scale,
              {{0, Whole},
               {Shot, {0.96f, 1.07f, 0.96f}},
               {Shot + 0.08f, {1.09f, 0.87f, 1.04f}, Ease::OutQuad},
               {0.7f, Whole, Ease::OutBack}}}},
        .events = {{0.01f, IgniteEvent}, {Shot, AttackHandler::ShotEvent}},
    };
}

// The tube is squashed at 0.10, fires at 0.12 and is fully stretched at 0.17.
AnimationClip MortarShot() {
    constexpr float Shot = 0.12f;
    return {
        .length = 0.7f,
        .loop = false,
        .tracks = {{"Tube",
                    Channel::Scale,
                    {{0, Whole},
                     {Shot - 0.02f, {1.2f, 0.72f, 1.2f}},
                     {Shot + 0.05f, {0.86f, 1.28f, 0.86f}, Ease::OutQuad},
                     {0.7f, Whole, Ease::OutElastic}}}},
        .events = {{Shot, AttackHandler::ShotEvent}},
    };
}

}  // namespace

std::shared_ptr<const AnimatorController> CannonClips() {
    // "Idle" moves nothing; its clip exists to send `DouseEvent` on entry, the counterpart of
    // `IgniteEvent` at the start of a shot. "Attack" ends as soon as the parameter is cleared,
    // even in the middle of a clip.
    static const auto clips = Share({
        .states = {{"Idle", {.loop = false, .events = {{0.01f, DouseEvent}}}, ""}, {"Attack", CannonShot(), "Speed"}},
        .transitions = {{"Idle", "Attack", When::True, "Attack"}, {"Attack", "Idle", When::False, "Attack"}},
    });
    return clips;
}

std::shared_ptr<const AnimatorController> MortarClips() {
    // Leaves "Attack" when the clip ends, so a shot once begun plays out even if the parameter is
    // cleared early.
    static const auto clips = Share({
        .states = {{"Idle", {}, ""}, {"Attack", MortarShot(), "Speed"}},
        .transitions = {{"Idle", "Attack", When::True, "Attack"}, {"Attack", "Idle", When::ClipEnds, ""}},
    });
    return clips;
}

std::shared_ptr<const AnimatorController> TeslaClips() {
    // The turn restarts from 0 after 120 degrees, which goes unseen only if the orb looks the same
    // after a third of a turn.
    static const auto clips = Only({
        .length = 1.2f,
        .tracks = {{"Orb", Channel::Rotation, {{0, Rest}, {1.2f, {0, 120, 0}, Ease::Linear}}},
                   {"Orb", Channel::Scale, {{0, Whole}, {0.6f, Vec3(1.12f)}, {1.2f, Whole}}}},
    });
    return clips;
}

std::shared_ptr<const AnimatorController> RingSpinClips() {
    // Likewise needs a ring that repeats every 45 degrees. It turns at 15 degrees a second.
    static const auto clips =
        Only({.length = 3, .tracks = {{"", Channel::Rotation, {{0, Rest}, {3, {0, 45, 0}, Ease::Linear}}}}});
    return clips;
}

std::shared_ptr<const AnimatorController> SignBobClips() {
    static const auto clips =
        Only({.length = 1, .tracks = {{"", Channel::Position, {{0, Rest}, {0.5f, {0, 0.22f, 0}}, {1, Rest}}}}});
    return clips;
}

std::shared_ptr<const AnimatorController> PopupPopClips() {
    // Full size is reached at 0.18 seconds, while the rise of 40 goes on to the end at 0.7.
    static const auto clips = Only({
        .length = 0.7f,
        .loop = false,
        .tracks = {{"", Channel::Scale, {{0, Vec3(0.3f)}, {0.18f, Whole, Ease::OutBack}}},
                   {"", Channel::Position, {{0, Rest}, {0.7f, {0, 40, 0}, Ease::OutCubic}}}},
    });
    return clips;
}

}  // namespace content
