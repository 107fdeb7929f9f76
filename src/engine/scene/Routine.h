#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class RunningRoutine;

/// What a routine waits for. Even a wait that is already over lasts until the next step.
class Wait {
public:
    Wait() = default;
    Wait(float seconds, Clock clock) : _seconds(seconds), _clock(clock) {}
    explicit Wait(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}

private:
    friend class RunningRoutine;
    /// Counts one step.
    bool IsOver();

    double _seconds = 0;
    Clock _clock = Clock::Engine;
    std::function<bool()> _condition;
};

Wait NextStep();
/// On the engine clock.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Tests the condition once a step, from the next step on.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// The result of a coroutine: hand it to `Component::StartRoutine`, or `co_await` it from another routine.
/// Write routines as member functions that take their arguments by value; a lambda's captures would not outlive it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct BackToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> frame) const noexcept {
                return frame.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// A routine that was started. Harmless once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// From inside the routine itself, it runs on to its next wait and ends there.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

}  // namespace engine
