/*
 * Creates, activates and destroys objects and sends their components the matching callbacks. A
 * change of activity first updates the flags of a whole subtree, gathering the affected
 * components, and then reconciles these in creation order, so callbacks see a tree that is already
 * consistent. Enabled components wait for `RunStarts` before they join the updates. Destruction is
 * queued and carried out by `FlushDestruction`, while a change of scene destroys at once.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace engine {

Object& Instantiate(const std::string& name, const Builder& build, const Placement& placement) {
    return SceneTree::Current().Instantiate(name, build, placement);
}

SceneTree& SceneTree::Current() {
    return World::State<SceneTree>();
}

std::vector<Ref<Object>> SceneTree::Roots() const {
    return {_roots.begin(), _roots.end()};
}

Object& SceneTree::NewObject(std::string name, Object* parent, bool held) {
    Object& object = *new Object(std::move(name));
    // Set before the refresh below, which would otherwise activate the object. Held objects of a
    // scene are recorded for `BuildScene` to release.
    object._held = held || _buildingScene;
    if (_buildingScene) _heldForScene.emplace_back(object);
    object.Link(parent);
    RefreshActivity(object);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return object;
}

Object& SceneTree::Instantiate(const std::string& name, const Builder& build, const Placement& placement) {
    // Held while `build` runs and the placement is applied, so `OnCreate` finds fields, children
    // and position in their final state.
    Object& object = NewObject(name, placement.parent.Get(), true);
    try {
        build(object);
    } catch (...) {
        // Still held, so its components were not created and get no `OnDestroy`.
        object.Destroy();
        throw;
    }
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    // Inside a scene builder the object stays held until the whole scene is released.
    object._held = _buildingScene;
    RefreshActivity(object);
    return object;
}

void SceneTree::BuildScene(const std::function<void()>& build) {
    _buildingScene = true;
    const bool built = Guarded({"a scene builder"}, build);
    // Cleared before any component wakes, so that objects made in their callbacks come alive at
    // once.
    _buildingScene = false;

    const auto made = std::exchange(_heldForScene, {});
    if (!built) return DestroyNow(made);
    for (const Ref<Object>& object : made) object->_held = false;
    // One list for the whole scene, so creation order holds across all its objects and not just
    // within each root.
    Components affected;
    for (Object* root : _roots) PropagateActivity(*root, affected);
    // What a builder hung under a persistent object is not reached from the roots, whose activity did not change.
    for (const Ref<Object>& object : made) PropagateActivity(*object, affected);
    ReconcileAll(affected);
}

void SceneTree::DestroyScene(bool persistentToo) {
    // Dying objects may leave others behind, such as a puff of smoke.
    constexpr int MaxRounds = 8;
    // The limit ends the loop even if every dying object leaves a new one behind.
    for (int round = 0; round < MaxRounds; ++round) {
        std::vector<Ref<Object>> doomed = Roots();
        std::erase_if(doomed, [&](Ref<Object> root) { return root->_persistent && !persistentToo; });
        if (doomed.empty()) return;
        DestroyNow(doomed);
    }
}

void SceneTree::RefreshActivity(Object& object) {
    Components affected;
    PropagateActivity(object, affected);
    ReconcileAll(affected);
}

void SceneTree::PropagateActivity(Object& object, Components& affected) {
    const bool active = object._activeSelf && !object._held && (!object._parent || object._parent->_activeInHierarchy);
    // An unchanged object ends the walk, as its children depend on this flag. It also keeps a
    // second call from listing the same components twice.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (Component* component : object._components) {
        // Ahead of every callback, so that the first creation already finds the scene's camera and colliders.
        component->SetListed(component->IsActiveAndEnabled());
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (Object* child : object._children) PropagateActivity(*child, affected);
}

void SceneTree::ReconcileAll(Components& components) {
    if (!std::ranges::is_sorted(components, {}, &Component::creationOrder)) {
        std::ranges::stable_sort(components, {}, &Component::creationOrder);
    }
    // Each component is judged by its flags at its turn, so one that an earlier callback switched
    // off is not enabled here.
    for (Component* component : components) Reconcile(*component);
}

void SceneTree::Reconcile(Component& component) {
    component.SetListed(component.IsActiveAndEnabled());
    // Needs an active object but not an enabled component: a disabled one gets `OnCreate` and no
    // `OnEnable`.
    if (!component._created && component._object->_activeInHierarchy) {
        // Set before the call, so that a nested `Reconcile` from within `OnCreate` does not create
        // it again.
        component._created = true;
        Call(component, &Component::OnCreate, "the creation");
    }
    // Read afresh, because `OnCreate` may have switched the component or its object off.
    if (component._running == component.IsActiveAndEnabled()) return;

    component._running = !component._running;
    if (!component._running) {
        LeaveUpdates(component);
        return Call(component, &Component::OnDisable, "the disabling");
    }
    if (component._started) {
        JoinUpdates(component);
    } else {
        // Switching off and on again before the start queues it twice; `RunStarts` skips the
        // second entry by `_started`.
        _awaitingStart.emplace_back(component);
    }
    Call(component, &Component::OnEnable, "the enabling");
}

void SceneTree::Call(Component& component, void (Component::*hook)(), const char* activity) {
    Guarded({activity, &typeid(component)}, [&] { (component.*hook)(); });
}

void SceneTree::JoinUpdates(Component& component) {
    if (component._wantsUpdate) _updates.Add(component, component._updateSeat);
    if (component._wantsLateUpdate) _lateUpdates.Add(component, component._lateUpdateSeat);
}

void SceneTree::LeaveUpdates(Component& component) {
    _updates.Remove(component._updateSeat);
    _lateUpdates.Remove(component._lateUpdateSeat);
}

void SceneTree::RunStarts() {
    // By index and with a fresh size, so components enabled by a `Start` are started in the same
    // pass.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i].Get();
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        // Joins before the call: if `Start` disables its component, `LeaveUpdates` can then take
        // it out again. Joining afterwards would leave a disabled component in the updates.
        JoinUpdates(*component);
        Call(*component, &Component::Start, "the start");
    }
    _awaitingStart.clear();
}

void SceneTree::RunUpdates() {
    _updates.ForEach([](Component& component) { Call(component, &Component::Update, "the update"); });
}

void SceneTree::RunLateUpdates() {
    _lateUpdates.ForEach([](Component& component) { Call(component, &Component::LateUpdate, "the late update"); });
}

void SceneTree::DestroyLater(Object& object) {
    // The flag lets an object into the queue once, however often it is destroyed.
    if (!std::exchange(object._destroyPending, true)) _doomedObjects.emplace_back(object);
}

void SceneTree::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void SceneTree::FlushDestruction() {
    // Each batch is taken out of its queue first, as last callbacks may queue more; the loop runs
    // until both queues stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            // The same component may have been queued twice, and its reference is empty after the
            // first deletion.
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(_doomedObjects, {}));
    }
}

void SceneTree::SendDestroy(Component& component) {
    // Clearing the flag also covers a component collected twice, when an object and its descendant
    // are in the same batch.
    if (std::exchange(component._created, false)) Call(component, &Component::OnDestroy, "the destruction");
}

// In three sweeps, so that those who die together can still reach each other from their last callbacks.
void SceneTree::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        // Makes the whole subtree inactive, which disables its components and stops their routines
        // before any `OnDestroy`.
        object->_held = true;
        RefreshActivity(*object);
    }
    Components dying;
    for (const Ref<Object>& object : objects) {
        if (object) CollectComponents(*object, dying);
    }
    for (Component* component : dying) SendDestroy(*component);
    for (const Ref<Object>& object : objects) {
        // Empty when the object went down with an ancestor earlier in this loop.
        if (!object) continue;
        // Kept, since `Unlink` clears it. Without unlinking, the parent would hold a pointer to a
        // deleted child.
        Object* parent = object->_parent;
        object->Unlink();
        delete object.Get();
        if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneTree::DestroyNow(Component& component) {
    component.SetEnabled(false);
    SendDestroy(component);
    // After the last callback, so that routines started from `OnDestroy` are stopped too.
    component.StopAllRoutines();
    component.SetListed(false);
    LeaveUpdates(component);
    // The object deletes whatever is in its list, so the component has to leave it first.
    std::erase(component._object->_components, &component);
    delete &component;
}

void SceneTree::CollectComponents(const Object& object, Components& found) {
    found.insert(found.end(), object._components.begin(), object._components.end());
    for (const Object* child : object._children) CollectComponents(*child, found);
}

// A copy, so callbacks may change the tree during the walk. It goes by the object's activity, so
// disabled components are included.
SceneTree::Components SceneTree::ActiveComponents() const {
    Components found;
    for (const Object* root : _roots) CollectComponents(*root, found);
    std::erase_if(found, [](const Component* component) { return !component->_object->_activeInHierarchy; });
    return found;
}

void SceneTree::SendPause(bool paused) {
    for (Component* component : ActiveComponents()) {
        // Guarded directly, because `Call` takes hooks without arguments.
        Guarded({"the pause", &typeid(*component)}, [&] { component->OnApplicationPause(paused); });
    }
}

void SceneTree::SendQuit() {
    for (Component* component : ActiveComponents()) Call(*component, &Component::OnApplicationQuit, "the quitting");
}

}  // namespace engine
