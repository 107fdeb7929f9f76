/*
 * Links objects into parent and sibling lists and passes changes of shape on to components. The
 * sibling list of a root object is the tree's own root list, so linking, reordering and index
 * lookups treat roots and children alike. Creation, destruction and activity go to the current
 * `SceneTree`, which decides when components wake or die. Moving an object relinks it first, then
 * restores its world place, then tells components and refreshes activity.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneTree.h"

namespace engine {

Object& Object::Create(std::string name) {
    return SceneTree::Current().NewObject(std::move(name), nullptr);
}

Object::~Object() {
    for (Object* child : std::exchange(_children, {})) delete child;
    for (Component* component : std::exchange(_components, {})) delete component;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = SceneTree::Current().NewObject(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void Object::Destroy() {
    SceneTree::Current().DestroyLater(*this);
}

bool Object::IsDestroyPending() const {
    return _destroyPending || (_parent && _parent->IsDestroyPending());
}

// `DestroyScene` reads the flag on root objects, so the object has to leave its parent first.
void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    _persistent = true;
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) SceneTree::Current().RefreshActivity(*this);
}

// On an inactive object the component just waits in the list; `PropagateActivity` picks it up when
// the object becomes active.
void Object::Attach(Component* component) {
    component->_object = this;
    _components.push_back(component);
    if (_activeInHierarchy) SceneTree::Current().Reconcile(*component);
}

void Object::Notify(void (Component::*hook)()) {
    // By index, because a hook may add components and make the vector reallocate; those added
    // meanwhile are called too.
    for (std::size_t i = 0; i < _components.size(); ++i) SceneTree::Call(*_components[i], hook, "a change of the tree");
}

std::vector<Ref<Object>> Object::Roots() {
    return SceneTree::Current().Roots();
}

std::vector<Object*>& Object::Siblings() const {
    return _parent ? _parent->_children : SceneTree::Current()._roots;
}

void Object::Link(Object* parent) {
    _parent = parent;
    Siblings().push_back(this);
    MarkWorldStale();
}

void Object::Unlink() {
    // Must come before `_parent` is cleared, since `Siblings` picks the list by it.
    std::erase(Siblings(), this);
    _parent = nullptr;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
    Object* const oldParent = _parent;
    if (parent.Get() == oldParent) return;
    // `IsChildOf` is true for the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(name + " cannot become its own descendant");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent.Get());
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = _parent ? _parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 3 under a parent scaled by 2 gives 1.5. Under a parent axis of 0 no
            // value would fit, so the local scale stays.
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
    }
    Notify(&Component::OnParentChanged);
    SceneTree::Current().RefreshActivity(*this);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

std::vector<Ref<Object>> Object::Children() const {
    return {_children.begin(), _children.end()};
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The list holds at least this object, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts in the finished order: moving A to 2 in A B C D leaves B C D, then gives B
    // C A D.
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool Object::IsChildOf(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Object> Object::Find(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (child->name == descendantName) return child;
        if (const Ref<Object> found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

}  // namespace engine
