#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// Tweens of an object's place. The object is the owner and the target; an empty `Ref` throws.
namespace engine::tween {

enum class RotateMode {
    Fast,           ///< The shortest way round on each axis.
    FastBeyond360,  ///< The angles as given, however many turns that takes.
    WorldAxisAdd,   ///< Turns by the angles about the world's axes.
    LocalAxisAdd,   ///< Turns by the angles about the object's own axes.
};

enum class PathType { Linear, CatmullRom };

struct ShakeOptions {
    int vibrato = 10;       ///< Changes of direction per second.
    float randomness = 90;  ///< Degrees by which a change may miss the opposite direction.
    bool fadeOut = true;
};

/// A vector of `owner` that a tween reads and writes, so that the shapes of motion below serve anything.
struct VectorProperty {
    Owner owner;
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};

VectorProperty PositionOf(Ref<Object> object);
VectorProperty LocalPositionOf(Ref<Object> object);
VectorProperty LocalEulerOf(Ref<Object> object);
VectorProperty ScaleOf(Ref<Object> object);
/// The same property, rounded to whole numbers as it is written.
VectorProperty Snapped(VectorProperty property, bool snapping = true);

Tween To(VectorProperty property, Vec3 end, float seconds);
/// Moves one component (0 is x) and leaves the others to whoever else moves them.
Tween AxisTo(VectorProperty property, int axis, float end, float seconds);
/// Adds `offset` bit by bit, so that several can run on one property.
Tween By(VectorProperty property, Vec3 offset, float seconds);
/// Swings out by `punch` and back to rest. `elasticity`, 0 to 1, is how far it swings to the other side.
Tween Punch(VectorProperty property, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Trembles by up to `strength` on each axis and ends where it began. Draws on the cosmetic random stream.
Tween Shake(VectorProperty property, float seconds, Vec3 strength, ShakeOptions options = {});
/// Hops to `end` in arcs `height` high.
Sequence Jump(VectorProperty property, Vec3 end, float height, int jumps, float seconds);
/// From the present value through the points at an even speed. `resolution` is samples per curved stretch.
Tween Path(VectorProperty property, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear,
           int resolution = 10);

Tween Move(Ref<Object> object, Vec3 end, float seconds);
Tween MoveX(Ref<Object> object, float end, float seconds);
Tween MoveY(Ref<Object> object, float end, float seconds);
Tween MoveZ(Ref<Object> object, float end, float seconds);
Tween LocalMove(Ref<Object> object, Vec3 end, float seconds);
Tween LocalMoveX(Ref<Object> object, float end, float seconds);
Tween LocalMoveY(Ref<Object> object, float end, float seconds);
Tween LocalMoveZ(Ref<Object> object, float end, float seconds);
Tween Scale(Ref<Object> object, Vec3 end, float seconds);
Tween Scale(Ref<Object> object, float end, float seconds);
Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Ref<Object> object, Quat end, float seconds);
Tween LocalRotateQuaternion(Ref<Object> object, Quat end, float seconds);

}  // namespace engine::tween
