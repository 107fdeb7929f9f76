#pragma once

namespace app {

/// Turns the real time between frames into a whole number of fixed steps.
class StepPacer {
public:
    /// A machine too slow even for this many steps a frame plays in slow motion instead of falling ever further behind.
    static constexpr int MostStepsPerFrame = 6;

    int StepsFor(double elapsedSeconds);

private:
    double _owedSteps = 0;
};

}  // namespace app
