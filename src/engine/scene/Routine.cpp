/*
 * Builds the waits that routines can `co_await` and lets a handle query or stop a started routine;
 * `RunningRoutine` tests the waits.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RunningRoutine.h"

namespace engine {

// A condition takes precedence over the clock. Otherwise each call uses up one step's time, so it
// must run once a step.
bool Wait::IsOver() {
    if (_condition) return _condition();
    _seconds -= Time::Delta(_clock);
    return _seconds <= Time::Tolerance;
}

Wait NextStep() {
    return {};
}

Wait Seconds(float seconds) {
    return {seconds, Clock::Engine};
}

Wait UnscaledSeconds(float seconds) {
    return {seconds, Clock::Unscaled};
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    return _routine && !_routine->HasEnded();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

}  // namespace engine
