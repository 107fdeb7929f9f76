/*
 * Builds the animation controllers of the enemies, the flags and the lamps from keyframes written
 * in code. Each public function makes its controller on the first call and hands the same
 * immutable one to every caller, so one controller can serve many animators.
 */
#include "content/clips/BattleClips.h"

namespace content {
namespace {

using Channel = AnimationClip::Channel;
using Track = AnimationClip::Track;
using When = AnimatorController::When;
using Shared = std::shared_ptr<const AnimatorController>;

Shared Share(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

/// There and back again in `seconds`.
Track Swing(std::string part, Channel channel, Vec3 from, Vec3 to, float seconds) {
    // Ends on the key it began with, so a loop shows no jump. With 1.3 seconds the keys are at 0,
    // 0.65 and 1.3.
    return {std::move(part), channel, {{0, from}, {seconds / 2, to}, {seconds, from}}};
}

Shared Looping(float seconds, std::vector<Track> tracks) {
    return Share({{{"Loop", {seconds, true, std::move(tracks), {}}, ""}}, {}});
}

// The feet follow the same path half a second apart: the left is lifted at 0.75 and the right at
// 0.25. The body hops at those same two moments, so a change to one track's times needs the others
// changed too.
AnimationClip Walk() {
    const Vec3 rest{0};
    const Vec3 hop{0, 0.13f, 0};
    const Vec3 ahead{0, 0, 0.17f};
    const Vec3 lifted{0, 0.16f, 0};
    AnimationClip clip;
    clip.tracks = {
        Swing("Body", Channel::Rotation, {0, -7, 10}, {0, 7, -10}, 1),
        {"Body", Channel::Position, {{0, rest}, {0.25f, hop}, {0.5f, rest}, {0.75f, hop}, {1, rest}}},
        {"LeftFoot", Channel::Position, {{0, ahead}, {0.5f, -ahead}, {0.75f, lifted}, {1, ahead}}},
        {"RightFoot", Channel::Position, {{0, -ahead}, {0.25f, lifted}, {0.5f, ahead}, {1, -ahead}}},
    };
    return clip;
}

}  // namespace

Shared EnemyWaddle() {
    static const Shared controller = [] {
        const Track grow{"Body", Channel::Scale, {{0, Vec3(0.2f)}, {0.4f, Vec3(1), Ease::OutBack}}};
        // No transition leads back to "Appear", so the pop plays once.
        return Share({{{"Appear", {0.4f, false, {grow}, {}}, ""}, {"Walk", Walk(), ""}},
                      {{"Appear", "Walk", When::ClipEnds, ""}}});
    }();
    return controller;
}

Shared FlagWave() {
    static const Shared controller = Looping(1.3f, {Swing("", Channel::Rotation, {0, -20, -4}, {0, 24, 3}, 1.3f)});
    return controller;
}

Shared LampPulse() {
    static const Shared controller = Looping(0.9f, {Swing("", Channel::Scale, Vec3(0.85f), Vec3(1.25f), 0.9f)});
    return controller;
}

Shared EnemyCannonMoves() {
    static const Shared controller = [] {
        const Vec3 one{1};
        const AnimationClip idle{2, true, {Swing("Barrel", Channel::Scale, one, {1.04f, 0.96f, 1.04f}, 2)}, {}};
        // Squashes to 0.7 of its height by 0.3 seconds, stretches to 1.3 by 0.38, then settles.
        const Track spit{
            "Barrel",
            Channel::Scale,
            {{0, one}, {0.3f, {1.25f, 0.7f, 1.25f}}, {0.38f, {0.85f, 1.3f, 0.85f}}, {0.7f, one, Ease::OutBack}}};
        // "Attack" at 0.35 falls inside the stretch from 0.3 to 0.38, so the launch matches the
        // spit. Move the events along with the keys.
        const AnimationClip attack{0.7f, false, {spit}, {{0.3f, "FireAnim"}, {0.35f, "Attack"}}};
        return Share({{{"Idle", idle, "Speed"}, {"Attack", attack, "Speed"}},
                      {{"Idle", "Attack", When::True, "Attack"}, {"Attack", "Idle", When::ClipEnds, ""}}});
    }();
    return controller;
}

}  // namespace content
