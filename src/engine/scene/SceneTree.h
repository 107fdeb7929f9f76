#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

/// Owns the root objects and takes components through their life cycle. For the engine only.
///
/// Nothing is deleted before `FlushDestruction`, which runs between game callbacks. That is why a callback may do
/// anything to the tree while the engine holds plain pointers into it.
class SceneTree {
public:
    static SceneTree& Current();

    /// A snapshot, in order.
    std::vector<Ref<Object>> Roots() const;

    Object& NewObject(std::string name, Object* parent, bool held = false);
    Object& Instantiate(const std::string& name, const Builder& build, const Placement& placement);
    /// Everything that `build` makes comes alive together afterwards.
    void BuildScene(const std::function<void()>& build);
    void DestroyScene(bool persistentToo);

    /// Brings an object's subtree in line with its own and its parent's activity.
    void RefreshActivity(Object& object);
    /// Creates, enables or disables the component, as its flags now demand.
    void Reconcile(Component& component);
    void DestroyLater(Object& object);
    void DestroyLater(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestruction();
    void SendPause(bool paused);
    void SendQuit();

private:
    friend class Component;
    friend class Object;
    using Components = std::vector<Component*>;

    static void Call(Component& component, void (Component::*hook)(), const char* activity);
    static void PropagateActivity(Object& object, Components& affected);
    static void CollectComponents(const Object& object, Components& found);
    void ReconcileAll(Components& components);
    void JoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void SendDestroy(Component& component);
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyNow(Component& component);
    Components ActiveComponents() const;

    std::vector<Object*> _roots;  ///< Owned.
    Roster<Component> _updates;
    Roster<Component> _lateUpdates;
    std::vector<Ref<Component>> _awaitingStart;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Object>> _heldForScene;
    bool _buildingScene = false;
};

}  // namespace engine
