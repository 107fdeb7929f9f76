/*
 * Builds tweens that move, turn, scale, shake or lead an object along a path. Most go through a
 * property, a getter and setter with an owner, so one shape of motion serves position, scale and
 * angles alike. Simple moves use the general value tween; punches, shakes, jumps and paths use a
 * track that makes its shape from the property's value when it begins. Turns given in degrees have
 * a track of their own, because their modes combine angles differently.
 */
#include "engine/tween/Motion.h"

#include <glm/gtx/spline.hpp>

#include "engine/math/Random.h"

namespace engine::tween {
namespace {

template <Vec3 (Object::*Get)() const, void (Object::*Set)(Vec3)>
VectorProperty PropertyOf(Ref<Object> reference) {
    // Dereferenced at once, so an empty reference fails here and not in the middle of a tween. The
    // two functions keep the plain pointer and may be called only while the object lives.
    Object* object = &*reference;
    return {object, [object] { return (object->*Get)(); }, [object](Vec3 value) { (object->*Set)(value); }};
}

/// Follows a function of progress, which is made from the property's value at the start.
class ShapeTrack : public TweenTrack {
public:
    using Shape = std::function<Vec3(float progress)>;
    using MakeShape = std::function<Shape(Vec3 start, bool relative)>;

    ShapeTrack(VectorProperty property, MakeShape make) : _property(std::move(property)), _make(std::move(make)) {}

    // The start is read here and not at construction, so a tween that waits its turn sets out from
    // where the property is by then. It must run before the first Apply, which would otherwise
    // call an empty function.
    void Begin(bool relative) override { _shape = _make(_property.get(), relative); }
    void Apply(float progress) override { _property.set(_shape(progress)); }

private:
    VectorProperty _property;
    MakeShape _make;
    Shape _shape;
};

Tween Follow(VectorProperty property, float seconds, ShapeTrack::MakeShape make) {
    // Copied out first: the property is moved from in the call below, and the order in which
    // arguments are evaluated is not fixed.
    const Owner owner = property.owner;
    return Start(owner, std::make_unique<ShapeTrack>(std::move(property), std::move(make)), seconds);
}

/// From rest through each offset in turn and back to rest.
Tween Swing(VectorProperty property, std::vector<Vec3> offsets, float seconds) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto make = [offsets = std::move(offsets)](Vec3 start, bool) {
        return [=](float progress) {
            // Three offsets make five points with the rests, so four stretches. Progress 0.375
            // gives place 1.5: the second stretch, half of its time gone, which OutQuad turns into
            // three quarters of its way.
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            // At progress 1 the place is the last index. Holding it one back keeps the next point
            // inside the list and ends exactly at rest.
            const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            return start + Lerp(offsets[from], offsets[from + 1], Evaluate(Ease::OutQuad, place - from));
        };
    };
    // Each stretch is eased on its own, so the whole must run evenly or the swings would be
    // bunched together.
    return Follow(std::move(property), seconds, make).SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // One less than the number of stretches, since the way back to rest adds one: vibrato 10 over
    // half a second gives 4 offsets and 5 stretches. At least one offset is left, however short
    // the time.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2) - 1;
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int resolution) {
    // A curve needs a neighbour on either side of its stretch; at the ends the first or last point
    // stands in for the missing one. The list must not be empty.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec3> samples;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        for (int k = 0; k < resolution; ++k) {
            samples.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(k) / float(resolution)));
        }
    }
    // The samples of a stretch stop short of its end, which the next stretch supplies; the last
    // has none after it. Three points at resolution 10 give 21 samples.
    samples.push_back(points.back());
    return samples;
}

ShapeTrack::Shape AlongPolyline(std::vector<Vec3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return [points = std::move(points), length](float progress) {
        // Progress is turned into a distance, which makes the speed even over stretches of unequal
        // length. With stretches of 3 and 1, progress 0.5 is a distance of 2, two thirds along the
        // first. Progress below 0 stays at the first point.
        float left = std::max(progress, 0.0f) * length;
        for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
            const float stretch = Distance(points[i - 1], points[i]);
            // Being strictly less also passes over stretches of no length, so there is no division
            // by zero.
            if (left < stretch) return Lerp(points[i - 1], points[i], left / stretch);
            left -= stretch;
        }
        return points.back();
    };
}

// Turns an object by angles. It holds a plain reference, so the object must outlive the track's
// use.
class TurnTrack : public TweenTrack {
public:
    TurnTrack(Object& object, bool local, Vec3 degrees, RotateMode mode)
        : _object(object), _local(local), _degrees(degrees), _mode(mode) {}

    void Begin(bool relative) override {
        _start = _local ? _object.LocalRotation() : _object.Rotation();
        _from = ToEuler(_start);
        _to = relative ? _from + _degrees : _degrees;
        if (relative || _mode != RotateMode::Fast) return;
        // Shifts the start by whole turns so that each axis takes the short way: from 350 to 10
        // the difference is 20, so the start becomes -10 and the angle runs up through 0.
        for (int axis = 0; axis < 3; ++axis) _from[axis] = _to[axis] - DeltaAngle(_from[axis], _to[axis]);
    }

    void Apply(float progress) override {
        // Always computed from the rotation at the start, so errors do not pile up. Multiplying on
        // the left turns about the world's axes, on the right about the object's own; the
        // remaining modes blend the angles themselves.
        const Quat rotation = _mode == RotateMode::WorldAxisAdd   ? Euler(_degrees * progress) * _start
                              : _mode == RotateMode::LocalAxisAdd ? _start * Euler(_degrees * progress)
                                                                  : Euler(LerpUnclamped(_from, _to, progress));
        _local ? _object.SetLocalRotation(rotation) : _object.SetRotation(rotation);
    }

private:
    Object& _object;
    bool _local;
    Vec3 _degrees;
    RotateMode _mode;
    Quat _start;
    Vec3 _from;
    Vec3 _to;
};

template <Quat (Object::*Get)() const, void (Object::*Set)(Quat)>
Tween RotationTo(Object& object, Quat end, float seconds) {
    return tween::To<Quat>(
        object, [&object] { return (object.*Get)(); }, [&object](Quat value) { (object.*Set)(value); }, end, seconds);
}

}  // namespace

VectorProperty PositionOf(Ref<Object> object) {
    return PropertyOf<&Object::Position, &Object::SetPosition>(object);
}

VectorProperty LocalPositionOf(Ref<Object> object) {
    return PropertyOf<&Object::LocalPosition, &Object::SetLocalPosition>(object);
}

VectorProperty LocalEulerOf(Ref<Object> object) {
    return PropertyOf<&Object::LocalEuler, &Object::SetLocalEuler>(object);
}

VectorProperty ScaleOf(Ref<Object> object) {
    return PropertyOf<&Object::LocalScale, &Object::SetLocalScale>(object);
}

VectorProperty Snapped(VectorProperty property, bool snapping) {
    // The old setter moves into the new one, which rounds before passing the value on: 2.6 is
    // written as 3.
    if (snapping) property.set = [set = std::move(property.set)](Vec3 value) { set(glm::round(value)); };
    return property;
}

Tween To(VectorProperty property, Vec3 end, float seconds) {
    return To<Vec3>(property.owner, std::move(property.get), std::move(property.set), end, seconds);
}

Tween AxisTo(VectorProperty property, int axis, float end, float seconds) {
    const auto set = [property, axis](float value) {
        // The whole vector is read again at each write, so what other tweens did to the other two
        // axes in the meantime is kept.
        Vec3 vector = property.get();
        vector[axis] = value;
        property.set(vector);
    };
    return To<float>(
        property.owner, [get = property.get, axis] { return get()[axis]; }, set, end, seconds);
}

Tween By(VectorProperty property, Vec3 offset, float seconds) {
    return Float(property.owner, 0, 1, seconds, [property, offset, applied = 0.0f](float progress) mutable {
        // Adds only what has come since the last call: progress 0.25 and then 0.6 adds 0.35 of the
        // offset. Progress that runs backwards takes its share off again.
        property.set(property.get() + offset * (progress - applied));
        applied = progress;
    });
}

Tween Punch(VectorProperty property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    offsets.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Even swings go out, odd ones to the other side scaled by the elasticity, and all shrink
        // evenly. With 9 swings and elasticity 1 the factors are 1, -0.9, 0.8 and so on down to
        // 0.2.
        offsets.push_back(punch * (1 - float(i) / float(count + 1)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(std::move(property), std::move(offsets), seconds);
}

Tween Shake(VectorProperty property, float seconds, Vec3 strength, ShakeOptions options) {
    Random& random = Random::Cosmetic();
    const int count = SwingCount(options.vibrato, seconds);
    Vec3 direction = random.OnUnitSphere();
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        // Multiplied axis by axis: a strength of 0 keeps that axis still, and a unit direction
        // never exceeds the strength on any axis. The offsets are drawn when the tween is made,
        // not when it begins.
        offsets.push_back(direction * strength * (options.fadeOut ? 1 - float(i) / float(count + 1) : 1.0f));
        const float miss = random.Range(0.0f, options.randomness);
        // Turns right round, then strays by the drawn angle about a random axis. With randomness 0
        // it swings back and forth along one line.
        direction = AngleAxis(miss, random.OnUnitSphere()) * -direction;
    }
    return Swing(std::move(property), std::move(offsets), seconds);
}

Sequence Jump(VectorProperty property, Vec3 end, float height, int jumps, float seconds) {
    const Sequence sequence = MakeSequence(property.owner);
    const auto make = [=](Vec3 start, bool) {
        return [=](float progress) {
            const float hop = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
            // The factor 4 makes the arc reach the full height at its middle, where hop * (1 -
            // hop) is a quarter. With 2 jumps, progress 0.25 is the top of the first. The end is
            // taken as given, even for a relative tween.
            return LerpUnclamped(start, end, progress) + Up * (4 * height * hop * (1 - hop));
        };
    };
    return sequence.Append(Follow(std::move(property), seconds, make).SetEase(Ease::Linear));
}

Tween Path(VectorProperty property, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    return Follow(std::move(property), seconds, [=](Vec3 start, bool relative) {
        // The route starts at the property's value when the tween begins, so without any points it
        // just stays there. In a relative path each point is an offset from that start, not from
        // the point before.
        std::vector<Vec3> route{start};
        for (const Vec3& point : points) route.push_back(relative ? start + point : point);
        return AlongPolyline(type == PathType::Linear ? route : Smoothed(route, std::max(resolution, 1)));
    });
}

// clang-format off
Tween Move(Ref<Object> object, Vec3 end, float seconds) { return To(PositionOf(object), end, seconds); }
// These write a single axis, so tweens on different axes of one object can run side by side.
Tween MoveX(Ref<Object> object, float end, float seconds) { return AxisTo(PositionOf(object), 0, end, seconds); }
Tween MoveY(Ref<Object> object, float end, float seconds) { return AxisTo(PositionOf(object), 1, end, seconds); }
Tween MoveZ(Ref<Object> object, float end, float seconds) { return AxisTo(PositionOf(object), 2, end, seconds); }
Tween LocalMove(Ref<Object> object, Vec3 end, float seconds) { return To(LocalPositionOf(object), end, seconds); }
Tween LocalMoveX(Ref<Object> object, float end, float seconds) { return AxisTo(LocalPositionOf(object), 0, end, seconds); }
Tween LocalMoveY(Ref<Object> object, float end, float seconds) { return AxisTo(LocalPositionOf(object), 1, end, seconds); }
Tween LocalMoveZ(Ref<Object> object, float end, float seconds) { return AxisTo(LocalPositionOf(object), 2, end, seconds); }
Tween Scale(Ref<Object> object, Vec3 end, float seconds) { return To(ScaleOf(object), end, seconds); }
Tween Scale(Ref<Object> object, float end, float seconds) { return Scale(object, Vec3(end), seconds); }
// clang-format on

Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(object, std::make_unique<TurnTrack>(*object, false, degrees, mode), seconds);
}

Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, RotateMode mode) {
    return Start(object, std::make_unique<TurnTrack>(*object, true, degrees, mode), seconds);
}

Tween RotateQuaternion(Ref<Object> object, Quat end, float seconds) {
    return RotationTo<&Object::Rotation, &Object::SetRotation>(*object, end, seconds);
}

Tween LocalRotateQuaternion(Ref<Object> object, Quat end, float seconds) {
    return RotationTo<&Object::LocalRotation, &Object::SetLocalRotation>(*object, end, seconds);
}

}  // namespace engine::tween
