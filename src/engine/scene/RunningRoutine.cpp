/*
 * Keeps the started routines in world state and advances them once a step. `Resume` runs a
 * coroutine until it awaits a `Wait`, whose `await_suspend` stores the wait and the suspended
 * frame in the routine found through `executing`. `Step` tests that wait in later steps and
 * resumes the frame when it is over.
 */
#include "engine/scene/RunningRoutine.h"

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Routines {
    std::vector<std::unique_ptr<RunningRoutine>> all;
};

RunningRoutine* executing = nullptr;

}  // namespace

// `_routine` is declared before `_innermost`, so it already holds the frame that is read here.
RunningRoutine::RunningRoutine(Routine routine, const std::type_info& ownerType)
    : _routine(std::move(routine)), _ownerType(ownerType), _innermost(_routine._frame) {}

RunningRoutine& RunningRoutine::Create(Routine routine, const std::type_info& ownerType) {
    return *World::State<Routines>().all.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), ownerType));
}

void RunningRoutine::StepAll() {
    auto& all = World::State<Routines>().all;
    // By index, since a routine may start others and grow the list; ended ones are erased after
    // the loop for the same reason.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->Step();
    std::erase_if(all, [](const auto& routine) { return routine->_ended; });
}

void RunningRoutine::Step() {
    // A wait begun in step 7 is first tested in step 8, even if the routine was started during
    // this phase.
    if (_ended || _waitBeganAtStep == Time::StepCount()) return;
    bool over = false;
    if (!Guarded({"a routine's condition", &_ownerType}, [&] { over = _wait.IsOver(); })) Stop();
    if (over && !_ended) Resume();
}

void RunningRoutine::Resume() {
    // Restored below, because a running routine may start another one whose `Resume` nests in this
    // one.
    RunningRoutine* const outer = std::exchange(executing, this);
    _innermost.resume();
    executing = outer;
    if (!_routine._frame.done()) return;
    Stop();
    // Rethrows an error that the coroutine stored, inside the guard and after the routine is
    // marked as ended.
    Guarded({"a routine", &_ownerType}, [&] { _routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> frame) {
    executing->_innermost = frame;
    executing->_wait = *this;
    executing->_waitBeganAtStep = Time::StepCount();
}

}  // namespace engine
