/*
 * Declares functions that make a tween or a sequence on a target and hand back its handle. The
 * static type of the target picks the overload, so Move on a Rigidbody and Move on an Object are
 * separate functions. Values to reach come before the duration and optional extras after it; a
 * shake has no end value, so its strength follows the duration. Colour and rectangle types are
 * written with engine:: because the functions Color and Rect declared here hide those names inside
 * this namespace.
 */
#pragma once

#include "services/time/TweenArguments.h"

namespace engine {
class AudioMixer;
class Light;
class Rigidbody;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

/// Shortcuts that tween things in the world on game time. The target owns the tween; for a place, its object does.
namespace services::GameTimeTween {

using tween::RotateMode;

/// A material's property, by name or by number.
struct Property {
    // Needed beside the std::string constructor: a literal passed where a Property is expected
    // would otherwise take two user-defined conversions, which the language does not chain
    // implicitly.
    Property(const char* propertyName) : name(propertyName) {}
    Property(std::string propertyName) : name(std::move(propertyName)) {}
    // Lets a number stand in for a name, as in Color(material, red, 3, 0.5f), where 3 is the
    // property and 0.5 the duration. The struct stores no number, so whatever the id leads to has
    // to end up in name.
    Property(int id);

    std::string name;
};

/// The colours at the two ends of a line.
struct Color2 {
    engine::Color start;
    engine::Color end;
};

/// The one axis about which looking may turn the target.
enum class AxisConstraint { None, X, Y, Z };
/// How a target that faced along its path would turn. None here does, so all modes move alike.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// Along passes only pathType and resolution on to the engine. TweenShapes.h declares this struct
// ahead by name, so a rename or a move to another namespace has to be made there too.
struct PathOptions {
    tween::PathType pathType = tween::PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    int resolution = 10;
    std::optional<engine::Color> gizmoColor;  ///< For an editor; the game draws no paths.
};

/// A path that is prepared once and followed by several tweens.
struct Path {
    std::vector<Vec3> points;
    PathOptions options;
};

// Cameras

Tween Aspect(Camera& target, float endValue, float duration);
Tween FarClipPlane(Camera& target, float endValue, float duration);
Tween FieldOfView(Camera& target, float endValue, float duration);
Tween NearClipPlane(Camera& target, float endValue, float duration);
Tween OrthoSize(Camera& target, float endValue, float duration);
Tween Color(Camera& target, engine::Color endValue, float duration);
Tween PixelRect(Camera& target, engine::Rect endValue, float duration);
Tween Rect(Camera& target, engine::Rect endValue, float duration);
// Strength converts from a plain number, so swapped arguments still compile: ShakePosition(camera,
// 3, 0.5f) lasts 3 and has a strength of 0.5 on each axis. A Vec2 leaves z at 0.
Tween ShakePosition(Camera& target, float duration, Strength strength = 3, const Shaking& shaking = {});
Tween ShakeRotation(Camera& target, float duration, Strength strength = 90, const Shaking& shaking = {});

// Lights

Tween Color(Light& target, engine::Color endValue, float duration);
Tween Intensity(Light& target, float endValue, float duration);
Tween ShadowStrength(Light& target, float endValue, float duration);
/// A blendable tween adds its share to whatever other tweens do to the same value.
Tween BlendableColor(Light& target, engine::Color endValue, float duration);

// Lines and trails

Tween Color(LineRenderer& target, Color2 startValue, Color2 endValue, float duration);
Tween Resize(TrailRenderer& target, float toStartWidth, float toEndWidth, float duration);
Tween TrailTime(TrailRenderer& target, float endValue, float duration);

// Materials

Tween Color(Material& target, engine::Color endValue, float duration);
Tween Color(Material& target, engine::Color endValue, const Property& property, float duration);
Tween Fade(Material& target, float endValue, float duration);
Tween Fade(Material& target, float endValue, const Property& property, float duration);
Tween FloatProperty(Material& target, float endValue, const Property& property, float duration);
Tween Offset(Material& target, Vec2 endValue, float duration);
// Takes a string, not a Property, so the property cannot be given by number here; a caller that
// holds a Property passes its name field.
Tween Offset(Material& target, Vec2 endValue, const std::string& property, float duration);
Tween Tiling(Material& target, Vec2 endValue, float duration);
Tween Tiling(Material& target, Vec2 endValue, const std::string& property, float duration);
Tween Vector(Material& target, Vec4 endValue, const Property& property, float duration);
Tween BlendableColor(Material& target, engine::Color endValue, float duration);
Tween BlendableColor(Material& target, engine::Color endValue, const Property& property, float duration);

// Objects

Tween Move(Object& target, Vec3 endValue, float duration, bool snapping = false);
Tween MoveX(Object& target, float endValue, float duration, bool snapping = false);
Tween MoveY(Object& target, float endValue, float duration, bool snapping = false);
Tween MoveZ(Object& target, float endValue, float duration, bool snapping = false);
Tween LocalMove(Object& target, Vec3 endValue, float duration, bool snapping = false);
Tween LocalMoveX(Object& target, float endValue, float duration, bool snapping = false);
Tween LocalMoveY(Object& target, float endValue, float duration, bool snapping = false);
Tween LocalMoveZ(Object& target, float endValue, float duration, bool snapping = false);
Tween Rotate(Object& target, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Object& target, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Object& target, Quat endValue, float duration);
Tween LocalRotateQuaternion(Object& target, Quat endValue, float duration);
Tween Scale(Object& target, Vec3 endValue, float duration);
Tween Scale(Object& target, float endValue, float duration);
Tween ScaleX(Object& target, float endValue, float duration);
Tween ScaleY(Object& target, float endValue, float duration);
Tween ScaleZ(Object& target, float endValue, float duration);
// An empty brace gives AxisConstraint its zero value, None, because that is listed first; putting
// another value first would change the default for callers that leave it out. An empty up can be
// told apart from any vector a caller might pass.
Tween LookAt(Object& target, Vec3 towards, float duration, AxisConstraint axisConstraint = {},
             std::optional<Vec3> up = {});
/// Keeps aiming while the target moves.
Tween DynamicLookAt(Object& target, Vec3 towards, float duration, AxisConstraint axisConstraint = {},
                    std::optional<Vec3> up = {});
// Vibrato is an int and comes before elasticity, so a lone fourth argument of 0.5f is cut to a
// vibrato of 0 and elasticity stays 1. To change elasticity, pass both.
Tween PunchPosition(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                    bool snapping = false);
Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween BlendablePunchRotation(Object& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Object& target, float duration, Strength strength = 1, const Shaking& shaking = {});
Tween ShakeRotation(Object& target, float duration, Strength strength = 90, const Shaking& shaking = {});
Tween ShakeScale(Object& target, float duration, Strength strength = 1, const Shaking& shaking = {});
// Yields a Sequence where Move yields a Tween. The three numbers convert into one another
// silently, so their order matters: 2, 3, 1.5f means power 2, three jumps and a duration of 1.5,
// while 2, 1.5f, 3 is cut to one jump with a duration of 3.
Sequence Jump(Object& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Sequence LocalJump(Object& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween MovePath(Object& target, const std::vector<Vec3>& path, float duration, const PathOptions& options = {});
Tween LocalMovePath(Object& target, const std::vector<Vec3>& path, float duration, const PathOptions& options = {});
// The Path is taken by value, so a call works on its own copy and one Path can serve several
// calls. Curve type and resolution travel in path.options; only the mode is an argument of its
// own.
Tween MovePath(Object& target, Path path, float duration, PathMode pathMode = PathMode::Full3D);
Tween LocalMovePath(Object& target, Path path, float duration, PathMode pathMode = PathMode::Full3D);
// Takes the amount to add, not the place to reach. Run together, one by (1, 0, 0) and one by (0,
// 2, 0) carry the object by (1, 2, 0).
Tween BlendableMoveBy(Object& target, Vec3 byValue, float duration, bool snapping = false);
Tween BlendableLocalMoveBy(Object& target, Vec3 byValue, float duration, bool snapping = false);
Tween BlendableRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode = RotateMode::Fast);
Tween BlendableLocalRotateBy(Object& target, Vec3 byValue, float duration, RotateMode mode = RotateMode::Fast);
Tween BlendableScaleBy(Object& target, Vec3 byValue, float duration);

// Other tweens

Tween TimeScale(Owner owner, Tween target, float endValue, float duration);

// Sprites

Tween Color(SpriteRenderer& target, engine::Color endValue, float duration);
Tween Fade(SpriteRenderer& target, float endValue, float duration);
// Keys have to ascend in time from 0 to 1: ThroughGradient turns the gaps between them into step
// lengths, and a key earlier than the one before it would give a negative length.
Sequence GradientColor(SpriteRenderer& target, const Gradient& gradient, float duration);
Tween BlendableColor(SpriteRenderer& target, engine::Color endValue, float duration);

// Sound

Tween Fade(AudioSource& target, float endValue, float duration);
Tween Pitch(AudioSource& target, float endValue, float duration);
Tween SetFloat(AudioMixer& target, const std::string& floatName, float endValue, float duration);

// Bodies

Tween Move(Rigidbody& target, Vec3 endValue, float duration, bool snapping = false);
Tween MoveX(Rigidbody& target, float endValue, float duration, bool snapping = false);
Tween MoveY(Rigidbody& target, float endValue, float duration, bool snapping = false);
Tween MoveZ(Rigidbody& target, float endValue, float duration, bool snapping = false);
Tween Rotate(Rigidbody& target, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LookAt(Rigidbody& target, Vec3 towards, float duration, AxisConstraint axisConstraint = {},
             std::optional<Vec3> up = {});
Sequence Jump(Rigidbody& target, Vec3 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween MovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options = {});
Tween LocalMovePath(Rigidbody& target, const std::vector<Vec3>& path, float duration, const PathOptions& options = {});

// Bodies in the x-y plane

Tween Move(Rigidbody2D& target, Vec2 endValue, float duration, bool snapping = false);
Tween MoveX(Rigidbody2D& target, float endValue, float duration, bool snapping = false);
Tween MoveY(Rigidbody2D& target, float endValue, float duration, bool snapping = false);
// One angle describes a turn in the plane, so this takes a float where the Rigidbody overload
// takes a Vec3 and a RotateMode.
Tween Rotate(Rigidbody2D& target, float endValue, float duration);
Sequence Jump(Rigidbody2D& target, Vec2 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);
Tween MovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration, const PathOptions& options = {});
Tween LocalMovePath(Rigidbody2D& target, const std::vector<Vec2>& path, float duration,
                    const PathOptions& options = {});

}  // namespace services::GameTimeTween
