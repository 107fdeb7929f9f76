/*
 * Builds the game-time tweens of an object's position, rotation and scale. Most functions choose a
 * property, such as the world or local position, perhaps wrap it in `Snapped`, shape the motion
 * with a helper and pass the result through `OnGameTime`. The blendable moves and turns work
 * differently: they add just the change since their last step, so several can run on one object
 * and their effects add up. The objects are held by reference and must exist for as long as a
 * tween acts on them.
 */
#include "services/time/GameTimeTweenWorld.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {
namespace {

// Gives the rotation that looks from the target's present position to the point. The answer holds
// for this moment only, so a caller that wants to follow a moving target has to ask again.
Quat Facing(const Object& target, Vec3 towards, AxisConstraint axisConstraint, std::optional<Vec3> up) {
    Vec3 direction = towards - target.Position();
    // Counts on the axes following `None` as 1, 2 and 3. A constraint to Y clears component 1, the
    // height difference, so the object turns towards the point without tilting up or down.
    if (axisConstraint != AxisConstraint::None) direction[static_cast<int>(axisConstraint) - 1] = 0;
    return LookRotation(direction, up.value_or(Up));
}

/// Keeps aiming at the point while the target moves.
class DynamicLookTrack : public TweenTrack {
public:
    DynamicLookTrack(Object& target, std::function<Quat()> aim) : _target(target), _aim(std::move(aim)) {}
    // The starting rotation is taken when the track begins, not when it is built, so turns made in
    // between are respected.
    void Begin(bool) override { _start = _target.Rotation(); }
    // Blends from the fixed start to an aim computed anew: progress 0 gives the starting rotation,
    // and progress 1 faces the point from wherever the target is by then.
    void Apply(float progress) override { _target.SetRotation(LerpUnclamped(_start, _aim(), progress)); }

private:
    // Not owned. `DynamicLookAt` names the same object as the tween's owner.
    Object& _target;
    std::function<Quat()> _aim;
    Quat _start = NoRotation;
};

/// Euler angles that start at zero, and whose every change turns the object on from wherever it has got to.
tween::VectorProperty AddedTurnOf(Object& target, bool inWorld, RotateMode mode) {
    // Shared because the getter and the setter are separate functions that must see the same
    // angles. These count what this tween has added so far, not how the object stands.
    const auto angles = std::make_shared<Vec3>(0);
    return {target, [angles] { return *angles; },
            [=, &target](Vec3 next) {
                // Stores the new angles and gets the inverse of the previous turn; for a unit
                // quaternion the conjugate is the inverse. Going from 30 to 50 about one axis
                // takes back 30 and applies 50, a net turn of 20, and turns made by others in the
                // meantime remain.
                const Quat before = glm::conjugate(Euler(std::exchange(*angles, next)));
                if (mode == RotateMode::LocalAxisAdd) {
                    // Multiplying on the right turns the object about its own axes. This mode is
                    // tested first, so it applies whatever `inWorld` says.
                    target.SetLocalRotation(target.LocalRotation() * before * Euler(next));
                } else if (inWorld || mode == RotateMode::WorldAxisAdd) {
                    // Multiplying the world rotation on the left turns the object about the
                    // world's axes.
                    target.SetRotation(Euler(next) * before * target.Rotation());
                } else {
                    // The same on the local rotation turns it about the parent's axes.
                    target.SetLocalRotation(Euler(next) * before * target.LocalRotation());
                }
            }};
}

/// Whole steps only when snapping, so that rounding cannot swallow the small ones.
Tween MoveBy(tween::VectorProperty property, Vec3 offset, float duration, bool snapping) {
    // `applied` is the part of the offset already added, kept inside the function from step to
    // step, which is why the lambda is mutable.
    return OnGameTime(tween::Float(property.owner, 0, 1, duration, [=, applied = Vec3(0)](float progress) mutable {
        // Rounds the total due and not the single step. With an offset of 10, progress 0.12 gives
        // 1, progress 0.14 still gives 1 and so adds nothing, and progress 0.16 gives 2 and adds
        // 1.
        const Vec3 due = snapping ? glm::round(offset * progress) : offset * progress;
        // Adds the difference to the current position, so moves by others are kept. If progress
        // runs backwards, the difference is negative and the offset is taken back.
        property.set(property.get() + due - std::exchange(applied, due));
    }));
}

}  // namespace

// Objects

Tween Move(Object& target, Vec3 endValue, float duration, bool snapping) {
    return OnGameTime(To(Snapped(tween::PositionOf(target), snapping), endValue, duration));
}

Tween MoveX(Object& target, float endValue, float duration, bool snapping) {
    // The number is the component to move: 0 for x, 1 for y and 2 for z, here and in the functions
    // like it below.
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 0, endValue, duration, snapping));
}

Tween MoveY(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 1, endValue, duration, snapping));
}

Tween MoveZ(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 2, endValue, duration, snapping));
}

Tween LocalMove(Object& target, Vec3 endValue, float duration, bool snapping) {
    return OnGameTime(To(Snapped(tween::LocalPositionOf(target), snapping), endValue, duration));
}

Tween LocalMoveX(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::LocalPositionOf(target), 0, endValue, duration, snapping));
}

Tween LocalMoveY(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::LocalPositionOf(target), 1, endValue, duration, snapping));
}

Tween LocalMoveZ(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::LocalPositionOf(target), 2, endValue, duration, snapping));
}

Tween Rotate(Object& target, Vec3 endValue, float duration, RotateMode mode) {
    // The `tween::` prefix matters: without it the call would find this very function.
    return OnGameTime(tween::Rotate(target, endValue, duration, mode));
}

Tween LocalRotate(Object& target, Vec3 endValue, float duration, RotateMode mode) {
    return OnGameTime(tween::LocalRotate(target, endValue, duration, mode));
}

Tween RotateQuaternion(Object& target, Quat endValue, float duration) {
    return OnGameTime(tween::RotateQuaternion(target, endValue, duration));
}

Tween LocalRotateQuaternion(Object& target, Quat endValue, float duration) {
    return OnGameTime(tween::LocalRotateQuaternion(target, endValue, duration));
}

Tween Scale(Object& target, Vec3 endValue, float duration) {
    return OnGameTime(tween::Scale(target, endValue, duration));
}

Tween Scale(Object& target, float endValue, float duration) {
    return OnGameTime(tween::Scale(target, endValue, duration));
}

Tween ScaleX(Object& target, float endValue, float duration) {
    return OnGameTime(AxisTo(tween::ScaleOf(target), 0, endValue, duration));
}

Tween ScaleY(Object& target, float endValue, float duration) {
    return OnGameTime(AxisTo(tween::ScaleOf(target), 1, endValue, duration));
}

Tween ScaleZ(Object& target, float endValue, float duration) {
    return OnGameTime(AxisTo(tween::ScaleOf(target), 2, endValue, duration));
}

Tween LookAt(Object& target, Vec3 towards, float duration, AxisConstraint axisConstraint, std::optional<Vec3> up) {
    // The aim is worked out once, at the call. If the target moves while it turns, it ends up
    // facing where the point lay from its old position; `DynamicLookAt` corrects for that.
    return RotateQuaternion(target, Facing(target, towards, axisConstraint, up), duration);
}

Tween DynamicLookAt(Object& target, Vec3 towards, float duration, AxisConstraint axisConstraint,
                    std::optional<Vec3> up) {
    // Captures the point, the constraint and the up vector by value but the target by reference,
    // so each call sees where the target is now.
    const auto aim = [=, &target] { return Facing(target, towards, axisConstraint, up); };
    return OnGameTime(tween::Start(target, std::make_unique<DynamicLookTrack>(target, aim), duration));
}

Tween PunchPosition(Object& target, Vec3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return OnGameTime(Punch(Snapped(tween::LocalPositionOf(target), snapping), punch, duration, vibrato, elasticity));
}

Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnGameTime(Punch(tween::ScaleOf(target), punch, duration, vibrato, elasticity));
}

Tween PunchRotation(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Drives the local Euler angles themselves, so another tween of the rotation would fight with
    // it; `BlendablePunchRotation` adds its turns instead.
    return OnGameTime(Punch(tween::LocalEulerOf(target), punch, duration, vibrato, elasticity));
}

Tween BlendablePunchRotation(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The punch swings the added angles, which start at zero, about the object's own axes. With
    // `LocalAxisAdd` the `false` has no influence.
    return OnGameTime(
        Punch(AddedTurnOf(target, false, RotateMode::LocalAxisAdd), punch, duration, vibrato, elasticity));
}

Tween ShakePosition(Object& target, float duration, Strength strength, const Shaking& shaking) {
    return OnGameTime(ShakeOf(tween::LocalPositionOf(target), duration, strength, shaking));
}

Tween ShakeRotation(Object& target, float duration, Strength strength, const Shaking& shaking) {
    return OnGameTime(ShakeOf(tween::LocalEulerOf(target), duration, strength, shaking));
}

Tween ShakeScale(Object& target, float duration, Strength strength, const Shaking& shaking) {
    return OnGameTime(ShakeOf(tween::ScaleOf(target), duration, strength, shaking));
}

Sequence Jump(Object& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    // The end value is a place in the world, not a distance to jump; `LocalJump` takes one in the
    // parent's space.
    return OnGameTime(
        tween::Jump(Snapped(tween::PositionOf(target), snapping), endValue, jumpPower, numJumps, duration));
}

Sequence LocalJump(Object& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return OnGameTime(
        tween::Jump(Snapped(tween::LocalPositionOf(target), snapping), endValue, jumpPower, numJumps, duration));
}

Tween MovePath(Object& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return Along(tween::PositionOf(target), path, duration, options);
}

Tween LocalMovePath(Object& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return Along(tween::LocalPositionOf(target), path, duration, options);
}

Tween MovePath(Object& target, Path path, float duration, PathMode pathMode) {
    // `path` is a copy, so the caller's options stay as they were. The argument replaces whatever
    // mode the path carried, and the overload for a list of points does the rest.
    path.options.pathMode = pathMode;
    return MovePath(target, path.points, duration, path.options);
}

Tween LocalMovePath(Object& target, Path path, float duration, PathMode pathMode) {
    path.options.pathMode = pathMode;
    return LocalMovePath(target, path.points, duration, path.options);
}

Tween BlendableMoveBy(Object& target, Vec3 byValue, float duration, bool snapping) {
    return MoveBy(tween::PositionOf(target), byValue, duration, snapping);
}

Tween BlendableLocalMoveBy(Object& target, Vec3 byValue, float duration, bool snapping) {
    // The offset is measured along the parent's axes, so under a turned parent the object goes
    // another way than with `BlendableMoveBy`.
    return MoveBy(tween::LocalPositionOf(target), byValue, duration, snapping);
}

Tween BlendableRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode) {
    // The added angles start at zero, so tweening them to `byValue` turns the object by that much,
    // whatever its rotation is. They are carried as plain numbers, so a turn of more than half a
    // circle is not cut to the shorter way round.
    return OnGameTime(To(AddedTurnOf(target, true, mode), byValue, duration));
}

Tween BlendableLocalRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode) {
    // Differs from `BlendableRotateBy` only in the modes that name no axes of their own: there it
    // turns about the parent's axes instead of the world's.
    return OnGameTime(To(AddedTurnOf(target, false, mode), byValue, duration));
}

Tween BlendableScaleBy(Object& target, Vec3 byValue, float duration) {
    return OnGameTime(By(tween::ScaleOf(target), byValue, duration));
}

}  // namespace services::GameTimeTween
