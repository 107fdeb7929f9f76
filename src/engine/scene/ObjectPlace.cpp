/*
 * Converts between an object's place in its parent, which is what is stored, and its place in the
 * world. Local setters mark the cached matrix of the subtree stale, and `LocalToWorld` rebuilds it
 * on demand. World setters convert their value through the parent and end in the local setters.
 */
#include "engine/scene/Object.h"

namespace engine {

// A stale object's descendants are all stale, so the walk can stop at the first one.
void Object::MarkWorldStale() {
    if (_worldStale) return;
    _worldStale = true;
    for (Object* child : _children) child->MarkWorldStale();
}

// `LocalToWorld` on the parent refreshes stale ancestors first, so a fresh object never has a
// stale ancestor.
void Object::RefreshWorld() const {
    const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldStale = false;
}

void Object::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkWorldStale();
}

// Multiplied from the stored rotations rather than taken from the matrix, where scale would
// distort it.
Quat Object::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate inverts a unit quaternion, so this takes the parent's rotation off;
    // normalizing keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Object::SetForward(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Undoes each level from the root down, in the reverse order of composing: position, rotation,
// scale. With position 10 and scale 2 on an axis and no rotation, world 16 becomes (16 - 10) / 2 =
// 3.
Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

}  // namespace engine
