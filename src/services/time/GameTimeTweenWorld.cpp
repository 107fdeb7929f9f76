/*
 * Builds tweens for things in the world: cameras, lights, lines, materials, objects, sprites,
 * sound and bodies. A function picks the value to drive, as a field, a property or a pair of read
 * and write functions, lets a shared helper make the tween, and has OnGameTime switch its clock
 * before handing it back. Functions that call a neighbour here or one of the local helpers leave
 * the switch to that callee, so every path goes through it. The blendable moves and turns add
 * their change since the last frame to the current state, which lets several run on one object.
 * Targets are held by reference and must outlive the writes.
 */
#include "services/time/GameTimeTweenWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {
namespace {

// Gives the handle back so that a whole call can be wrapped in one expression. It is a template
// because jumps and gradients return a Sequence where the rest return a Tween, and both need the
// switch. A new shortcut that leaves this out would stay on the clock the interface tweens use.
template <class Handle>
Handle OnGameTime(Handle handle) {
    handle.SetClock(Clock::Manual);
    return handle;
}

/// A value of a material that is read and written by name.
template <class T>
Tween ByName(Material& target, T (Material::*get)(std::string_view) const, void (Material::*set)(std::string_view, T),
             const std::string& name, T endValue, float duration) {
    // The name is captured by value, as the string passed in may be gone before the first frame.
    // The material is asked by name on each read and write, so no reference into it is kept.
    return OnGameTime(tween::To<T>(
        target, [=, &target] { return (target.*get)(name); }, [=, &target](T value) { (target.*set)(name, value); },
        endValue, duration));
}

/// The main texture's placement is `field`. Any other's is half of the vector NAME_ST: tiling, then offset.
Tween TexturePlacement(Material& target, Vec2& field, int half, const std::string& name, Vec2 endValue,
                       float duration) {
    // The main texture has fields of its own, so its _ST vector is neither read nor written here.
    if (name == "_MainTexture") return OnGameTime(tween::Field(target, field, endValue, duration));
    // half is 0 for tiling and 1 for offset, so this reads parts 0 and 1 or parts 2 and 3.
    const auto get = [=, &target] {
        const Vec4 both = target.GetVector(name + "_ST");
        return Vec2(both[2 * half], both[2 * half + 1]);
    };
    // The vector is read again before each write, so the other half keeps whatever it holds by
    // then, and tiling and offset of one texture can be tweened together. Setting offset (0.5, 0)
    // on (2, 2, 0, 0) gives (2, 2, 0.5, 0).
    const auto set = [=, &target](Vec2 value) {
        Vec4 both = target.GetVector(name + "_ST");
        both[2 * half] = value.x;
        both[2 * half + 1] = value.y;
        target.SetVector(name + "_ST", both);
    };
    return OnGameTime(tween::To<Vec2>(target, get, set, endValue, duration));
}

// Finds the rotation that looks from where the target is now to the point, so the result depends
// on when it is called. LookAt calls it once, DynamicLookAt on every frame.
Quat Facing(const Object& target, Vec3 towards, AxisConstraint axisConstraint, std::optional<Vec3> up) {
    Vec3 direction = towards - target.Position();
    // Flattens the direction along one axis. The enumerators after None have to count x, y and z
    // from 1, since subtracting 1 makes the index; None is tested first because it names no axis.
    // With the target at the origin and the point at (3, 5, 4), shutting out index 1 leaves (3, 0,
    // 4), and the object turns without tilting.
    if (axisConstraint != AxisConstraint::None) direction[static_cast<int>(axisConstraint) - 1] = 0;
    return LookRotation(direction, up.value_or(Up));
}

/// Keeps aiming at the point while the target moves.
class DynamicLookTrack : public TweenTrack {
public:
    // The aim is a function, not a rotation, because it has to be worked out again as the target
    // moves.
    DynamicLookTrack(Object& target, std::function<Quat()> aim) : _target(target), _aim(std::move(aim)) {}
    void Begin(bool) override { _start = _target.Rotation(); }
    // Blends from the fixed starting rotation to the newest aim. At progress 1 the start no longer
    // counts, so the object faces the point wherever it has moved to.
    void Apply(float progress) override { _target.SetRotation(LerpUnclamped(_start, _aim(), progress)); }

private:
    Object& _target;
    std::function<Quat()> _aim;
    Quat _start = NoRotation;
};

/// Euler angles that start at zero, and whose every change turns the object on from wherever it has got to.
tween::VectorProperty AddedTurnOf(Object& target, bool inWorld, RotateMode mode) {
    // The reader and the writer are separate closures, and the property may be copied, so the
    // angles live in shared storage that they all see. The property reports these angles and not
    // the rotation of the object, which is why a tween on it always sets out from zero.
    const auto angles = std::make_shared<Vec3>(0);
    return {target, [angles] { return *angles; },
            [=, &target](Vec3 next) {
                // Stores the new angles and takes the inverse of the old turn in one step. Each
                // branch below undoes the old turn and applies the new one, so going from 10 to 25
                // degrees about one axis turns the object by 15, and turns made by others stay.
                // The conjugate is the inverse because Euler yields a unit quaternion.
                const Quat before = glm::conjugate(Euler(std::exchange(*angles, next)));
                if (mode == RotateMode::LocalAxisAdd) {
                    // The turn is multiplied on the right, which makes it go about the object's
                    // own axes.
                    target.SetLocalRotation(target.LocalRotation() * before * Euler(next));
                } else if (inWorld || mode == RotateMode::WorldAxisAdd) {
                    // Multiplied on the left of the world rotation, the turn goes about the
                    // world's axes. WorldAxisAdd leads here even when inWorld is false.
                    target.SetRotation(Euler(next) * before * target.Rotation());
                } else {
                    // On the left of the local rotation, the turn goes about the axes of the
                    // parent.
                    target.SetLocalRotation(Euler(next) * before * target.LocalRotation());
                }
            }};
}

/// Whole steps only when snapping, so that rounding cannot swallow the small ones.
Tween MoveBy(tween::VectorProperty property, Vec3 offset, float duration, bool snapping) {
    // The lambda is mutable because it remembers in applied how much of the offset it has added so
    // far. That memory belongs to this one tween, so two of them on the same object each count
    // their own share.
    return OnGameTime(tween::Float(property.owner, 0, 1, duration, [=, applied = Vec3(0)](float progress) mutable {
        // The total is rounded, not the step. With an offset of 4 and progress 0.1 and then 0.2,
        // the totals 0.4 and 0.8 round to 0 and 1, so the object moves by 1 on the second frame;
        // two steps of 0.4 rounded singly would never move it.
        const Vec3 due = snapping ? glm::round(offset * progress) : offset * progress;
        // Adds only the difference to the position as it is now, so whatever else moved the object
        // in between is kept.
        property.set(property.get() + due - std::exchange(applied, due));
    }));
}

Tween Along(tween::VectorProperty property, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return OnGameTime(tween::Path(std::move(property), path, duration, options.pathType, options.resolution));
}

// Keeps the order of the points and gives each a z of 0. An empty path stays empty.
std::vector<Vec3> InPlane(const std::vector<Vec2>& path) {
    std::vector<Vec3> points;
    for (const Vec2& point : path) points.emplace_back(point, 0);
    return points;
}

}  // namespace

// The id is turned into a name once, so the tweens below deal in names only.
Property::Property(int id) : name(Material::PropertyName(id)) {}

// Cameras

Tween Aspect(Camera& target, float endValue, float duration) {
    // Starts from the ratio that Aspect() reports but writes forcedAspect. Nothing here clears
    // that field, so the camera keeps a forced ratio once the tween has run.
    return OnGameTime(tween::To<float>(
        target, [&target] { return target.Aspect(); }, [&target](float value) { target.forcedAspect = value; },
        endValue, duration));
}

Tween FarClipPlane(Camera& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.farClip, endValue, duration));
}

Tween FieldOfView(Camera& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.fieldOfView, endValue, duration));
}

Tween NearClipPlane(Camera& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.nearClip, endValue, duration));
}

Tween OrthoSize(Camera& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.orthoSize, endValue, duration));
}

Tween Color(Camera& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.background, endValue, duration));
}

Tween PixelRect(Camera& target, engine::Rect endValue, float duration) {
    // Pixels become fractions of the screen, measured once at this call: on a screen of 1920 by
    // 1080, a corner at (480, 270) and a size of (960, 540) become (0.25, 0.25) and (0.5, 0.5). A
    // later change of screen size does not alter the end.
    return Rect(target, {endValue.min / screen::Size(), endValue.size / screen::Size()}, duration);
}

// The type needs its engine:: here, because a plain Rect in this namespace is the function; Color
// is qualified for the same reason.
Tween Rect(Camera& target, engine::Rect endValue, float duration) {
    // Corner and size travel as one Vec4, so a single tween keeps them in step.
    return OnGameTime(tween::To<Vec4>(
        target, [&target] { return Vec4(target.viewport.min, target.viewport.size); },
        [&target](Vec4 value) {
            target.viewport = {{value.x, value.y}, {value.z, value.w}};
        },
        Vec4(endValue.min, endValue.size), duration));
}

Tween ShakePosition(Camera& target, float duration, Strength strength, const Shaking& shaking) {
    // Shakes the object that carries the camera, in the space of its parent, so a parent that
    // follows something can go on moving meanwhile.
    return OnGameTime(ShakeOf(tween::LocalPositionOf(target.GetObject()), duration, strength, shaking));
}

Tween ShakeRotation(Camera& target, float duration, Strength strength, const Shaking& shaking) {
    return OnGameTime(ShakeOf(tween::LocalEulerOf(target.GetObject()), duration, strength, shaking));
}

// Lights

Tween Color(Light& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color, endValue, duration));
}

Tween Intensity(Light& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.intensity, endValue, duration));
}

Tween ShadowStrength(Light& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.shadowStrength, endValue, duration));
}

Tween BlendableColor(Light& target, engine::Color endValue, float duration) {
    return OnGameTime(BlendField(target, target.color, endValue, duration));
}

// Lines and trails

Tween Color(LineRenderer& target, Color2 startValue, Color2 endValue, float duration) {
    // The line is never asked for its colors: the tween starts from startValue, and whatever the
    // line showed before is replaced on the first write. One progress drives both ends together.
    return OnGameTime(tween::Float(target, 0, 1, duration, [=, &target](float progress) {
        target.startColor = LerpUnclamped(startValue.start, endValue.start, progress);
        target.endColor = LerpUnclamped(startValue.end, endValue.end, progress);
    }));
}

Tween Resize(TrailRenderer& target, float toStartWidth, float toEndWidth, float duration) {
    // Both widths are packed into a Vec2, so that one tween with one ease drives them.
    return OnGameTime(tween::To<Vec2>(
        target, [&target] { return Vec2(target.startWidth, target.endWidth); },
        [&target](Vec2 value) {
            target.startWidth = value.x;
            target.endWidth = value.y;
        },
        Vec2(toStartWidth, toEndWidth), duration));
}

Tween TrailTime(TrailRenderer& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.time, endValue, duration));
}

// Materials

Tween Color(Material& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color, endValue, duration));
}

Tween Color(Material& target, engine::Color endValue, const Property& property, float duration) {
    // Only the name is passed on, and ByName keeps its own copy, so the Property may be a
    // temporary.
    return ByName(target, &Material::GetColor, &Material::SetColor, property.name, endValue, duration);
}

Tween Fade(Material& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color.a, endValue, duration));
}

Tween Fade(Material& target, float endValue, const Property& property, float duration) {
    return OnGameTime(tween::To<float>(
        target, [=, &target] { return target.GetColor(property.name).a; },
        [=, &target](float alpha) { target.SetColor(property.name, target.GetColor(property.name).WithAlpha(alpha)); },
        endValue, duration));
}

Tween FloatProperty(Material& target, float endValue, const Property& property, float duration) {
    return ByName(target, &Material::GetFloat, &Material::SetFloat, property.name, endValue, duration);
}

Tween Offset(Material& target, Vec2 endValue, float duration) {
    return OnGameTime(tween::Field(target, target.offset, endValue, duration));
}

Tween Offset(Material& target, Vec2 endValue, const std::string& property, float duration) {
    // The 1 picks the second half of the vector, where the offset lies; Tiling passes 0 for the
    // first.
    return TexturePlacement(target, target.offset, 1, property, endValue, duration);
}

Tween Tiling(Material& target, Vec2 endValue, float duration) {
    return OnGameTime(tween::Field(target, target.tiling, endValue, duration));
}

Tween Tiling(Material& target, Vec2 endValue, const std::string& property, float duration) {
    return TexturePlacement(target, target.tiling, 0, property, endValue, duration);
}

Tween Vector(Material& target, Vec4 endValue, const Property& property, float duration) {
    return ByName(target, &Material::GetVector, &Material::SetVector, property.name, endValue, duration);
}

Tween BlendableColor(Material& target, engine::Color endValue, float duration) {
    return OnGameTime(BlendField(target, target.color, endValue, duration));
}

Tween BlendableColor(Material& target, engine::Color endValue, const Property& property, float duration) {
    // A named color has no field to bind, so BlendColor gets a reader and a writer instead. Both
    // keep a copy of the property.
    return OnGameTime(BlendColor(
        target, [=, &target] { return target.GetColor(property.name); },
        [=, &target](engine::Color value) { target.SetColor(property.name, value); }, endValue, duration));
}

// Objects

Tween Move(Object& target, Vec3 endValue, float duration, bool snapping) {
    // Snapped wraps the property, not the end value, so it applies to what the tween writes on its
    // way. OnGameTime comes last, since it needs the finished handle.
    return OnGameTime(To(Snapped(tween::PositionOf(target), snapping), endValue, duration));
}

Tween MoveX(Object& target, float endValue, float duration, bool snapping) {
    // The number is the index of the axis: 0 for x, 1 for y and 2 for z, here and in the other
    // functions for a single axis.
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 0, endValue, duration, snapping));
}

Tween MoveY(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 1, endValue, duration, snapping));
}

Tween MoveZ(Object& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target), 2, endValue, duration, snapping));
}

Tween LocalMove(Object& target, Vec3 endValue, float duration, bool snapping) {
    // Measured from the parent, so the end is a place in the parent's space and moves along with
    // it.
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
    // The qualifier picks the general tween; a plain Rotate with these arguments would call this
    // function again without end.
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
    // The rotation is worked out now, from where the target stands at this call. If the target
    // moves before or during the tween, the end stays as it was; DynamicLookAt is the one that
    // follows. The callee sets the clock.
    return RotateQuaternion(target, Facing(target, towards, axisConstraint, up), duration);
}

Tween DynamicLookAt(Object& target, Vec3 towards, float duration, AxisConstraint axisConstraint,
                    std::optional<Vec3> up) {
    // The point, the constraint and the up vector are copied, so the point itself stays fixed;
    // only the target's position is read anew.
    const auto aim = [=, &target] { return Facing(target, towards, axisConstraint, up); };
    return OnGameTime(tween::Start(target, std::make_unique<DynamicLookTrack>(target, aim), duration));
}

Tween PunchPosition(Object& target, Vec3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    // The punch is an offset in the space of the parent, not in the world.
    return OnGameTime(Punch(Snapped(tween::LocalPositionOf(target), snapping), punch, duration, vibrato, elasticity));
}

Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnGameTime(Punch(tween::ScaleOf(target), punch, duration, vibrato, elasticity));
}

Tween PunchRotation(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Works on the local angles themselves, so another tween that writes the same angles would
    // clash with it. The blendable version below avoids that.
    return OnGameTime(Punch(tween::LocalEulerOf(target), punch, duration, vibrato, elasticity));
}

Tween BlendablePunchRotation(Object& target, Vec3 punch, float duration, int vibrato, float elasticity) {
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
    // Returns a Sequence, not a Tween, and OnGameTime keeps that type.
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

// The path is taken by value, so setting the mode changes this copy and leaves the caller's
// options alone.
Tween MovePath(Object& target, Path path, float duration, PathMode pathMode) {
    path.options.pathMode = pathMode;
    return MovePath(target, path.points, duration, path.options);
}

Tween LocalMovePath(Object& target, Path path, float duration, PathMode pathMode) {
    path.options.pathMode = pathMode;
    return LocalMovePath(target, path.points, duration, path.options);
}

Tween BlendableMoveBy(Object& target, Vec3 byValue, float duration, bool snapping) {
    // MoveBy sets the clock itself, so no OnGameTime is needed around it.
    return MoveBy(tween::PositionOf(target), byValue, duration, snapping);
}

Tween BlendableLocalMoveBy(Object& target, Vec3 byValue, float duration, bool snapping) {
    return MoveBy(tween::LocalPositionOf(target), byValue, duration, snapping);
}

Tween BlendableRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode) {
    // The angles start at zero, so a tween to byValue turns the object by that much and not to it:
    // (0, 90, 0) on an object already turned 30 degrees about y ends at 120. The true stands for
    // world axes unless the mode asks for the object's own.
    return OnGameTime(To(AddedTurnOf(target, true, mode), byValue, duration));
}

Tween BlendableLocalRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode) {
    // The false makes the parent's axes the default; the two modes that name an axis system still
    // override it.
    return OnGameTime(To(AddedTurnOf(target, false, mode), byValue, duration));
}

Tween BlendableScaleBy(Object& target, Vec3 byValue, float duration) {
    return OnGameTime(By(tween::ScaleOf(target), byValue, duration));
}

// Other tweens

Tween TimeScale(Owner owner, Tween target, float endValue, float duration) {
    // Drives the speed of another tween. That handle is captured by value, so the caller's
    // variable may go out of scope, and the owner is passed in separately.
    return OnGameTime(tween::To<float>(
        owner, [target] { return target.TimeScale(); }, [target](float value) { target.SetTimeScale(value); }, endValue,
        duration));
}

// Sprites

Tween Color(SpriteRenderer& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color, endValue, duration));
}

Tween Fade(SpriteRenderer& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color.a, endValue, duration));
}

Sequence GradientColor(SpriteRenderer& target, const Gradient& gradient, float duration) {
    // ThroughGradient gives a Sequence, and the clock is switched on that whole, not on its parts.
    return OnGameTime(ThroughGradient(target, target.color, gradient, duration));
}

Tween BlendableColor(SpriteRenderer& target, engine::Color endValue, float duration) {
    return OnGameTime(BlendField(target, target.color, endValue, duration));
}

// Sound

Tween Fade(AudioSource& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.volume, endValue, duration));
}

Tween Pitch(AudioSource& target, float endValue, float duration) {
    return OnGameTime(tween::Field(target, target.pitch, endValue, duration));
}

Tween SetFloat(AudioMixer& target, const std::string& floatName, float endValue, float duration) {
    // The parameter is looked up by name once, here, and the tween then works on that entry, so
    // the entry has to stay in place while the tween runs.
    return OnGameTime(tween::Field(target, target.parameters[floatName], endValue, duration));
}

// Bodies

Tween Move(Rigidbody& target, Vec3 endValue, float duration, bool snapping) {
    // Moves the object that carries the body by writing its position; apart from GetObject, the
    // body itself is not called. The other functions for bodies work the same way.
    return OnGameTime(To(Snapped(tween::PositionOf(target.GetObject()), snapping), endValue, duration));
}

Tween MoveX(Rigidbody& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target.GetObject()), 0, endValue, duration, snapping));
}

Tween MoveY(Rigidbody& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target.GetObject()), 1, endValue, duration, snapping));
}

Tween MoveZ(Rigidbody& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target.GetObject()), 2, endValue, duration, snapping));
}

Tween Rotate(Rigidbody& target, Vec3 endValue, float duration, RotateMode mode) {
    // Hands over to the version for objects, which also sets the clock.
    return Rotate(target.GetObject(), endValue, duration, mode);
}

Tween LookAt(Rigidbody& target, Vec3 towards, float duration, AxisConstraint axisConstraint, std::optional<Vec3> up) {
    return LookAt(target.GetObject(), towards, duration, axisConstraint, up);
}

Sequence Jump(Rigidbody& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return OnGameTime(
        tween::Jump(Snapped(tween::PositionOf(target.GetObject()), snapping), endValue, jumpPower, numJumps, duration));
}

Tween MovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return Along(tween::PositionOf(target.GetObject()), path, duration, options);
}

Tween LocalMovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return Along(tween::LocalPositionOf(target.GetObject()), path, duration, options);
}

// Bodies in the x-y plane

Tween Move(Rigidbody2D& target, Vec2 endValue, float duration, bool snapping) {
    // The end has only x and y, so it is padded with a z of 0 and the position goes through Flat
    // before it is snapped.
    return OnGameTime(To(Snapped(Flat(tween::PositionOf(target.GetObject())), snapping), Vec3(endValue, 0), duration));
}

Tween MoveX(Rigidbody2D& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target.GetObject()), 0, endValue, duration, snapping));
}

Tween MoveY(Rigidbody2D& target, float endValue, float duration, bool snapping) {
    return OnGameTime(SnappedAxisTo(tween::PositionOf(target.GetObject()), 1, endValue, duration, snapping));
}

Tween Rotate(Rigidbody2D& target, float endValue, float duration) {
    // The lambdas bind the object itself, so they do not go through the body again once the tween
    // is made.
    return OnGameTime(tween::To<float>(
        target.GetObject(), [&object = target.GetObject()] { return object.EulerAngles().z; },
        [&object = target.GetObject()](float angle) { object.SetRotation(Euler(0, 0, angle)); }, endValue, duration));
}

Sequence Jump(Rigidbody2D& target, Vec2 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return OnGameTime(tween::Jump(Snapped(Flat(tween::PositionOf(target.GetObject())), snapping), Vec3(endValue, 0),
                                  jumpPower, numJumps, duration));
}

Tween MovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration, const PathOptions& options) {
    // The points are widened to three parts for Along, which knows no flat paths, and Flat is put
    // round the position to match.
    return Along(Flat(tween::PositionOf(target.GetObject())), InPlane(path), duration, options);
}

Tween LocalMovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration, const PathOptions& options) {
    // Takes the points in the space of the parent, where MovePath above takes them in the world.
    return Along(Flat(tween::LocalPositionOf(target.GetObject())), InPlane(path), duration, options);
}

}  // namespace services::GameTimeTween
