/*
 * Checks when coroutines resume, measured in whole engine steps. Actor's routines write the
 * current step number into stamps at chosen points, and the tests advance the world and compare
 * those numbers, at 60 steps a second. The handle and the open flag let a test steer a routine
 * from outside while it is waiting.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Actor : public Component {
public:
    std::vector<std::uint64_t> stamps;
    RoutineHandle handle;
    bool open = false;

    void Stamp() { stamps.push_back(Time::StepCount()); }

    Routine Waits() {
        Stamp();
        co_await Seconds(0);
        Stamp();
        co_await Seconds(0.5f);
        Stamp();
        co_await Inner();
        Stamp();
    }

    Routine Inner() {
        co_await Until([this] { return open; });
        co_await NextStep();
    }

    Routine After(Wait wait) {
        co_await wait;
        Stamp();
    }

    Routine StopsItself() {
        // This first wait lets StartRoutine return, so that the handle has been assigned before
        // the routine uses it to stop itself.
        co_await NextStep();
        handle.Stop();
        Stamp();
        co_await NextStep();
        Stamp();
    }

    Routine Fails() {
        // Waiting first makes the exception arise during a later step rather than inside
        // StartRoutine.
        co_await NextStep();
        throw std::runtime_error("broken routine");
    }

    Routine CallsFailing() {
        co_await Fails();
        Stamp();
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Actor& actor = Object::Create("Actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsWholeSteps) {
    actor.handle = actor.StartRoutine(actor.Waits());
    Step(40);
    actor.open = true;
    Step(5);
    // 0 is the immediate start and 1 the step after a zero wait; half a second adds 30 steps. The
    // flag set after step 40 is seen in step 41, the inner NextStep ends in 42, and the caller
    // resumes in that same step.
    EXPECT_THAT(actor.stamps, ElementsAre(0, 1, 31, 42));
    EXPECT_FALSE(actor.handle.IsRunning());
}

TEST_F(RoutineTest, OnlyUnscaledWaitsEndWhileTheEngineClockIsStopped) {
    Time::SetScale(0);
    actor.StartRoutine(actor.After(Seconds(0.1f)));
    actor.StartRoutine(actor.After(UnscaledSeconds(0.2f)));
    Step(20);
    Time::SetScale(1);
    Step(20);
    // 0.2 unscaled seconds are 12 steps, counted although the clock stands still. The scaled wait
    // starts counting only after step 20 and needs 6 more.
    EXPECT_THAT(actor.stamps, ElementsAre(12, 26));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    actor.handle = actor.StartRoutine(actor.StopsItself());
    Step(5);
    // The stamp right after Stop is still made, because stopping takes effect at the next wait.
    // The second stamp never comes.
    EXPECT_THAT(actor.stamps, ElementsAre(1));
}

TEST_F(RoutineTest, EndsWithTheActivityOrTheLifeOfItsObject) {
    const RoutineHandle first = actor.StartRoutine(actor.After(Seconds(0.1f)));
    actor.GetObject().SetActive(false);
    // Activating the object again does not revive a routine that ended when it was switched off.
    actor.GetObject().SetActive(true);
    EXPECT_FALSE(first.IsRunning());

    const RoutineHandle second = actor.StartRoutine(actor.After(Seconds(0.1f)));
    actor.GetObject().Destroy();
    Step(20);
    // The handle may still be asked after its object is gone; the actor reference may not be used
    // any more.
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheCallerTooAndIsCountedOnce) {
    actor.StartRoutine(actor.CallsFailing());
    // Two routines are unwound by the one exception, yet it may be counted only once.
    ExpectExceptions(1);
    Step(3);
    EXPECT_TRUE(actor.stamps.empty());
}

}  // namespace
}  // namespace engine
