/*
 * Offers the object tweens for physics bodies. Nothing here goes through the body itself: each
 * function takes its object with `GetObject` and tweens that object's transform. The overloads for
 * `Rigidbody` just forward to the ones for `Object`, while those for `Rigidbody2D` mostly lift
 * their two-dimensional values to three dimensions and build the tween here.
 */
#include "engine/physics/Rigidbody.h"
#include "services/time/GameTimeTweenWorld.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {
namespace {

// Lifts the points into the plane z = 0, so that (3, 4) becomes (3, 4, 0). Order and count are
// kept, and an empty path stays empty.
std::vector<Vec3> InPlane(const std::vector<Vec2>& path) {
    std::vector<Vec3> points;
    points.reserve(path.size());
    for (const Vec2& point : path) points.emplace_back(point, 0);
    return points;
}

}  // namespace

// Bodies

Tween Move(Rigidbody& target, Vec3 endValue, float duration, bool snapping) {
    // The argument's type selects the `Object` overload; passing `target` itself would make the
    // function call itself without end.
    return Move(target.GetObject(), endValue, duration, snapping);
}

Tween MoveX(Rigidbody& target, float endValue, float duration, bool snapping) {
    return MoveX(target.GetObject(), endValue, duration, snapping);
}

Tween MoveY(Rigidbody& target, float endValue, float duration, bool snapping) {
    return MoveY(target.GetObject(), endValue, duration, snapping);
}

Tween MoveZ(Rigidbody& target, float endValue, float duration, bool snapping) {
    return MoveZ(target.GetObject(), endValue, duration, snapping);
}

Tween Rotate(Rigidbody& target, Vec3 endValue, float duration, RotateMode mode) {
    return Rotate(target.GetObject(), endValue, duration, mode);
}

Tween LookAt(Rigidbody& target, Vec3 towards, float duration, AxisConstraint axisConstraint, std::optional<Vec3> up) {
    return LookAt(target.GetObject(), towards, duration, axisConstraint, up);
}

Sequence Jump(Rigidbody& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return Jump(target.GetObject(), endValue, jumpPower, numJumps, duration, snapping);
}

Tween MovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return MovePath(target.GetObject(), path, duration, options);
}

Tween LocalMovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return LocalMovePath(target.GetObject(), path, duration, options);
}

// Bodies in the x-y plane

Tween Move(Rigidbody2D& target, Vec2 endValue, float duration, bool snapping) {
    // The end value is given a z of 0 merely to fit the three-dimensional property, which `Flat`
    // has wrapped first.
    return OnGameTime(To(Snapped(Flat(tween::PositionOf(target.GetObject())), snapping), Vec3(endValue, 0), duration));
}

Tween MoveX(Rigidbody2D& target, float endValue, float duration, bool snapping) {
    // A single axis needs no flattening, so the version for objects serves as it is.
    return MoveX(target.GetObject(), endValue, duration, snapping);
}

Tween MoveY(Rigidbody2D& target, float endValue, float duration, bool snapping) {
    return MoveY(target.GetObject(), endValue, duration, snapping);
}

Tween Rotate(Rigidbody2D& target, float endValue, float duration) {
    // A body in the plane turns about z alone. Each step writes a whole rotation with x and y at
    // 0, so any tilt about those axes is lost at the first step. The functions hold on to the
    // object and not the body, and the object is also the tween's owner.
    return OnGameTime(tween::To<float>(
        target.GetObject(), [&object = target.GetObject()] { return object.EulerAngles().z; },
        [&object = target.GetObject()](float angle) { object.SetRotation(Euler(0, 0, angle)); }, endValue, duration));
}

Sequence Jump(Rigidbody2D& target, Vec2 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    // `Snapped` goes around the flattened position, the same nesting as in `Move`.
    return OnGameTime(tween::Jump(Snapped(Flat(tween::PositionOf(target.GetObject())), snapping), Vec3(endValue, 0),
                                  jumpPower, numJumps, duration));
}

Tween MovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration, const PathOptions& options) {
    return Along(Flat(tween::PositionOf(target.GetObject())), InPlane(path), duration, options);
}

Tween LocalMovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration, const PathOptions& options) {
    // The points are read in the parent's space here, and in world space in `MovePath`.
    return Along(Flat(tween::LocalPositionOf(target.GetObject())), InPlane(path), duration, options);
}

}  // namespace services::GameTimeTween
