#pragma once

#include "engine/core/Event.h"
#include "engine/core/Roster.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

/// Behaviour attached to an object, which owns it.
///
/// Life cycle: `OnCreate` when the object is first active (even if the component is disabled), `OnEnable`, `Start`
/// before the first update, `Update` and `LateUpdate` every step, `OnDisable`, `OnDestroy`. The constructor runs before
/// the component has an object, so it only sets fields.
class Component : public Tracked {
public:
    /// Among components that come alive together, lower ones are created, started and updated first; equal ones go
    /// depth first through the tree.
    int creationOrder = 0;

    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }
    /// Removes only this component, at the end of the step.
    void DestroyComponent();

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and does
    /// not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Object;
    friend class SceneTree;
    friend class Physics;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    /// The object got another parent. Also called while it is inactive or being built.
    virtual void OnParentChanged() {}
    /// A direct child came, went or changed its place in the order. Also called while inactive or being built.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// A collider of this object began or ceased to touch `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The finger came down on a collider of this object, is still down (anywhere), or was lifted (anywhere).
    /// The interface does not shield colliders: ask the canvas where that matters.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    /// For `Listed`.
    virtual void SetListed(bool /*listed*/) {}

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    int _updateSeat = -1;
    int _lateUpdateSeat = -1;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;  ///< Between `OnEnable` and `OnDisable`.
    bool _started = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

/// A component that the engine must find while it is active and enabled: `class Light : public Listed<Light>`.
template <class T>
class Listed : public Component {
public:
    static Roster<T>& All() {
        static Roster<T> roster;
        return roster;
    }

private:
    void SetListed(bool listed) final { listed ? All().Add(static_cast<T&>(*this), _seat) : All().Remove(_seat); }

    int _seat = -1;
};

}  // namespace engine
