/*
 * Builds tweens by wrapping a property's getter and setter, or by chaining steps into a sequence,
 * before the engine's tween functions take over. Along puts its result on game time through
 * OnGameTime; the other functions leave the clock as the engine sets it.
 */
#include "services/time/TweenShapes.h"

#include "services/time/GameTimeTweenWorld.h"

namespace services::GameTimeTween {

tween::VectorProperty Flat(const tween::VectorProperty& property) {
    return {property.owner, [get = property.get] { return Vec3(Vec2(get()), 0); },
            [property](Vec3 value) { property.set(Vec3(Vec2(value), property.get().z)); }};
}

Tween SnappedAxisTo(const tween::VectorProperty& property, int axis, float endValue, float duration, bool snapping) {
    const auto set = [=](Vec3 value) {
        if (snapping) value[axis] = std::round(value[axis]);
        property.set(value);
    };
    return tween::AxisTo({property.owner, property.get, set}, axis, endValue, duration);
}

Tween ShakeOf(tween::VectorProperty property, float duration, Strength strength, const Shaking& shaking) {
    const bool harmonic = shaking.randomnessMode == ShakeRandomnessMode::Harmonic;
    const float randomness = harmonic ? std::min(shaking.randomness, 90.0f) : shaking.randomness;
    return Shake(Snapped(std::move(property), shaking.snapping), duration, strength.perAxis,
                 {shaking.vibrato, randomness, shaking.fadeOut});
}

Tween BlendColor(Owner owner, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                 engine::Color endValue, float duration) {
    // The way is fixed when the tween is made, and each step adds only the progress gained since
    // the last. Two blends from 0.2, to 0.5 and to 0.6, end together at 0.2 + 0.3 + 0.4 = 0.9.
    return tween::Float(owner, 0, 1, duration, [=, way = endValue - get(), applied = 0.0f](float progress) mutable {
        set(get() + way * (progress - std::exchange(applied, progress)));
    });
}

Tween BlendField(Owner owner, engine::Color& field, engine::Color endValue, float duration) {
    return BlendColor(
        owner, [&field] { return field; }, [&field](engine::Color value) { field = value; }, endValue, duration);
}

Sequence ThroughGradient(Owner owner, engine::Color& field, const Gradient& gradient, float duration) {
    const Sequence sequence = tween::MakeSequence(owner);
    float reached = 0;
    for (const GradientKey& key : gradient) {
        if (key.time <= 0) {
            field = key.color;
            continue;
        }
        // Keys at 0, 0.25 and 0.75 over a duration of 4 set the first colour at once, then give
        // steps of 1 and 2 and a closing interval of 1.
        sequence.Append(tween::Field(owner, field, key.color, (key.time - reached) * duration).SetEase(Ease::Linear));
        reached = key.time;
    }
    return sequence.AppendInterval((1 - reached) * duration);
}

Tween Along(tween::VectorProperty property, const std::vector<Vec3>& path, float duration, const PathOptions& options) {
    return OnGameTime(tween::Path(std::move(property), path, duration, options.pathType, options.resolution));
}

}  // namespace services::GameTimeTween
