/*
 * Covers tweens, sequences, shaped motions and the animator, using exact end values and counted
 * callbacks. The fixture offers one object to move and a counting action that tests attach as a
 * completion, delayed or clip callback. Tweens advance only while the world steps, except those on
 * the manual clock. The owner given with a callback decides whether it may still run.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Motion.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public testing_support::EngineTest {
protected:
    float X() const { return object->Position().x; }

    Ref<Object> object = Object::Create("Object");
    int calls = 0;
    Tween::Action count = [this] { ++calls; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndLandsExactly) {
    const Tween move = tween::MoveX(object, 0.3f, 1).SetDelay(0.5f).OnComplete(world, count);
    RunFor(0.25f);
    // Moved during the delay, so the tween has to read its start from here and not from where the
    // object stood when it was made.
    object->SetPosition({-3.7f, 0, 0});
    RunFor(0.75f);
    // Half a second into the motion, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the 4 units.
    EXPECT_NEAR(X(), -3.7f + 4 * 0.75f, 1e-4f);
    RunFor(0.5f);
    // Compared exactly: the last step must set the target itself rather than a sum with rounding
    // in it.
    EXPECT_EQ(X(), 0.3f);
    // A handle to a finished tween may still be used, and completing it again must not repeat the
    // callback.
    move.SetDelay(1).Kill(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EachClockMovesOnlyItsOwn) {
    std::string fired;
    tween::DelayedCall(world, 0.1f, [&] { fired += 'e'; });
    tween::DelayedCall(
        world, 0.1f, [&] { fired += 'm'; }, Clock::Manual);
    tween::DelayedCall(
        world, 0.1f, [&] { fired += 'u'; }, Clock::Unscaled);
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    RunFor(1);
    tween::AdvanceManual(0.1f);
    // Only the unscaled call fires while the scale is 0, the engine one follows once it is back at
    // 1, and the manual one waits for AdvanceManual.
    EXPECT_EQ(fired, "uem");
}

TEST_F(TweenTest, DiesWithItsOwnerAndSkipsTheCallbackOfADeadOne) {
    const Ref<Object> survivor = Object::Create("Survivor");
    tween::MoveX(object, 1, 0.1f).OnComplete(world, count);
    // The tween's target lives on while the callback's owner dies, so the motion finishes but the
    // callback is skipped.
    tween::MoveX(survivor, 1, 0.1f).OnComplete(object, count);
    object->Destroy();
    RunFor(0.2f);
    EXPECT_EQ(survivor->Position().x, 1);
    EXPECT_EQ(calls + tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CanBeKilledByTargetByIdAndFromInsideItself) {
    tween::MoveY(object, 5, 1);
    tween::DelayedCall(object, 1, count).SetId("call");
    // Counts only the move, which jumps to its end. The delayed call merely has the object as its
    // owner, not as its target, and is left for KillById.
    EXPECT_EQ(tween::Kill(object, true), 1);
    EXPECT_EQ(object->Position().y, 5);
    EXPECT_EQ(tween::KillById("call"), 1);

    tween::MoveX(object, 6, 0.1f)
        .SetEase(Ease::Linear)
        .OnUpdate(world, [] { tween::KillAll(); })
        .OnComplete(world, count);
    RunFor(2);
    // Six units in 0.1 seconds are 1 per step. The first update kills the tween, so it stays at 1
    // and never completes.
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ASequencePlaysInOrderAndALoopingOneRepeatsItsCalls) {
    std::vector<std::uint64_t> steps;
    const auto stamp = [&] { steps.push_back(Time::StepCount()); };
    tween::MakeSequence(world)
        .Append(tween::MoveX(object, 1, 0.5f))
        .Join(tween::MoveY(object, 1, 1))
        .Append(tween::MoveX(object, 2, 0.5f).SetRelative().OnComplete(world, stamp));
    RunFor(1);
    EXPECT_LT(Distance(object->Position(), {1, 1, 0}), 1e-5f);
    RunFor(1);
    EXPECT_EQ(X(), 3);

    tween::MakeSequence(world).AppendCallback(stamp).AppendInterval(0.5f).SetLoops(-1);
    RunFor(1.2f);
    // The relative move ends at 1.5 seconds, step 90. The looping sequence calls in its first
    // step, 121, and then every half second, where rounding may shift a call by one step.
    EXPECT_THAT(steps, ElementsAre(90, 121, ::testing::AnyOf(150u, 151u), ::testing::AnyOf(180u, 181u)));
}

TEST_F(TweenTest, ShapesOfMotionEndWhereTheyShould) {
    const auto position = tween::PositionOf(object);
    const std::pair<std::function<void()>, Vec3> cases[] = {
        {[&] { tween::MoveX(object, 4, 0.25f).SetLoops(2, LoopType::Yoyo); }, {0, 0, 0}},
        {[&] { tween::MoveX(object, 4, 0.25f).SetLoops(2, LoopType::Incremental); }, {8, 0, 0}},
        {[&] { tween::MoveX(object, 4, 0.5f).From(); }, {0, 0, 0}},
        {[&] { tween::Punch(position, Up, 0.5f); }, {0, 0, 0}},
        {[&] { tween::Shake(position, 0.5f, Vec3(1)); }, {0, 0, 0}},
        {[&] {
             tween::Jump(position, {2, 0, 0}, 3, 1, 0.5f);
         },
         {2, 0, 0}},
        {[&] {
             tween::Path(position, {Up, Right}, 0.5f, tween::PathType::CatmullRom);
         },
         Right},
    };
    for (const auto& [start, end] : cases) {
        object->SetPosition({});
        start();
        // Seven steps are part of the way through each motion, so a shape that returns to its
        // start must be seen away from it first.
        Step(7);
        EXPECT_NE(object->Position(), end);
        RunFor(0.5f);
        EXPECT_EQ(object->Position(), end);
    }
}

TEST_F(TweenTest, ATurnTakesTheShortWayRound) {
    object->SetLocalEuler({0, 350, 0});
    tween::Rotate(object, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // The short way from 350 to 30 is 40 degrees forward, and half of that passes zero to reach
    // 10. The long way would give 190.
    EXPECT_NEAR(object->EulerAngles().y, 10, 1e-2f);
}

TEST_F(TweenTest, AnAnimatorFiresEveryClipEventUndrawnAndPosesOnlyOnDemand) {
    using enum AnimatorController::When;
    const AnimationClip attack{.tracks = {{"Barrel", AnimationClip::Channel::Position, {{0, Right}}}},
                               .events = {{0.5f, "Shot"}}};
    Object& barrel = object->AddChild("Barrel", Up);
    auto& animator = object->Add<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Idle", {}}, {"Attack", attack, "Speed"}},
                           .transitions = {{"Idle", "Attack", True, "Attack"}, {"Attack", "Idle", False, "Attack"}}}));
    animator.OnClipEvent.Add(&world, count);
    animator.SetBool("Attack", true);
    // At speed 150 one step covers two and a half rounds of the clip, so several events fall
    // within a single step and none may be dropped.
    for (const auto& [speed, shots] : {std::pair{3.0f, 3}, {0.0f, 0}, {150.0f, 150}}) {
        animator.SetFloat("Speed", speed);
        RunFor(1);
        EXPECT_EQ(std::exchange(calls, 0), shots);
    }
    Animator::PoseAll();
    // The clip's position is added to the barrel's own resting place instead of replacing it.
    EXPECT_EQ(barrel.Position(), Up + Right);

    animator.SetBool("Attack", false);
    RunFor(1);
    Animator::PoseAll();
    // Idle has no track for the barrel, so posing has to bring it back to rest rather than leave
    // the last attack pose.
    EXPECT_EQ(barrel.Position(), Up);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
