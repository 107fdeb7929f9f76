/*
 * Checks that frame times turn into 60 game steps a second, whatever the frame rate, and that
 * stalls and jitter are absorbed.
 */
#include <gtest/gtest.h>

#include "app/StepPacer.h"

namespace app {
namespace {

TEST(StepPacerTest, TheGameKeepsRealTimeAtAnyFrameRate) {
    for (const int framesPerSecond : {15, 24, 60, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds should give 600 steps: 4 a frame at 15 frames per second, but fewer than one
        // in two frames at 144. The tolerance of 1 allows for a fraction left over.
        for (int frame = 0; frame < framesPerSecond * 10; ++frame) steps += pacer.StepsFor(1.0 / framesPerSecond);
        EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
    }
}

TEST(StepPacerTest, AStallIsNotMadeUpForAndJitterCausesNoStutter) {
    StepPacer pacer;
    EXPECT_EQ(pacer.StepsFor(30), StepPacer::MostStepsPerFrame);
    // The same pacer is used on purpose: time left over from the 30-second stall would show up
    // here as extra steps. Frames alternate between about 14.7 and 18.7 ms, or 0.88 and 1.12
    // steps, yet each must give exactly one.
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(pacer.StepsFor(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
}

}  // namespace
}  // namespace app
