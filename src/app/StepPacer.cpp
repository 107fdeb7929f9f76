#include "app/StepPacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace app {

int StepPacer::StepsFor(double elapsedSeconds) {
    _owedSteps = std::min<double>(_owedSteps + elapsedSeconds / engine::Time::Step, MostStepsPerFrame);
    // Rounded, so that the jitter of a 60 Hz display does not alternate between no step and two.
    const int steps = std::max(static_cast<int>(std::lround(_owedSteps)), 0);
    _owedSteps -= steps;
    return steps;
}

}  // namespace app
