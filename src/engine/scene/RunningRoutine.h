#pragma once

#include "engine/scene/Routine.h"

namespace engine {

/// A started routine and what it waits for. The world owns it, and frees it some time after it has ended.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Routine routine, const std::type_info& ownerType);

    static RunningRoutine& Create(Routine routine, const std::type_info& ownerType);
    /// The routines' phase of the step.
    static void StepAll();

    /// Runs up to the next wait.
    void Resume();
    void Stop() { _ended = true; }
    bool HasEnded() const { return _ended; }

private:
    friend class Wait;
    void Step();

    Routine _routine;
    const std::type_info& _ownerType;
    std::coroutine_handle<> _innermost;  ///< The frame that waits, which may be that of a routine called by this one.
    Wait _wait;
    std::uint64_t _waitBeganAtStep = 0;
    bool _ended = false;
};

}  // namespace engine
