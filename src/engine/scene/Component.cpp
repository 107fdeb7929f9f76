/*
 * Passes a component's changes on to the scene tree and keeps handles to its routines. The base
 * `Update` and `LateUpdate` take the component off the tree's rosters, so an override that wants
 * further visits must not call them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/SceneTree.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // Before the component has an object, only the flag changes.
    if (std::exchange(_enabled, enabled) != enabled && _object) SceneTree::Current().Reconcile(*this);
}

void Component::DestroyComponent() {
    SceneTree::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        log::Warning("A routine of {} was not started: {} is inactive", TypeName(typeid(*this)), _object->name);
        return {};
    }
    RunningRoutine& running = RunningRoutine::Create(std::move(routine), typeid(*this));
    const RoutineHandle handle(running);
    // Finished routines are cleared out here, so the list does not grow with every start.
    std::erase_if(_routines, [](RoutineHandle old) { return !old.IsRunning(); });
    // Stored before the first run, which may itself call `StopAllRoutines`.
    _routines.push_back(handle);
    running.Resume();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

// Getting here shows that the class has no update of its own, so it need not be visited again.
void Component::Update() {
    _wantsUpdate = false;
    SceneTree::Current()._updates.Remove(_updateSeat);
}

void Component::LateUpdate() {
    _wantsLateUpdate = false;
    SceneTree::Current()._lateUpdates.Remove(_lateUpdateSeat);
}

}  // namespace engine
