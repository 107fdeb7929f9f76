/*
 * Builds game-time tweens for cameras, lights, lines, trails, sprites, sounds and other tweens.
 * Where a value is a plain field, `tween::Field` is given that field and the component as owner;
 * where it has to be computed, packed or written elsewhere, a getter and a setter are passed to
 * `tween::To`. `OnGameTime` then wraps the result. The functions refer to the component instead of
 * copying it, so it has to live as long as the tween writes to it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "services/time/GameTimeTweenWorld.h"
#include "services/time/TweenShapes.h"

namespace services::GameTimeTween {

// Cameras

Tween Aspect(Camera& target, float endValue, float duration) {
    // Reads the aspect in use but writes the forced one, so the tween starts from what is on
    // screen even if no aspect has been forced yet.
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
    // Turns pixels into fractions of the screen. On a screen of 1920 by 1080, a rectangle at (960,
    // 0) of size (960, 1080) becomes (0.5, 0) and (0.5, 1). The division is done once, at the
    // call, so a later change of the screen's size does not move the goal.
    return Rect(target, {endValue.min / screen::Size(), endValue.size / screen::Size()}, duration);
}

Tween Rect(Camera& target, engine::Rect endValue, float duration) {
    // Corner and size travel as one vector of four, x and y being the corner and z and w the size,
    // so a single tween keeps them in step.
    return OnGameTime(tween::To<Vec4>(
        target, [&target] { return Vec4(target.viewport.min, target.viewport.size); },
        [&target](Vec4 value) {
            // Unpacks in the same order as the getter packs; the two must change together.
            target.viewport = {{value.x, value.y}, {value.z, value.w}};
        },
        Vec4(endValue.min, endValue.size), duration));
}

Tween ShakePosition(Camera& target, float duration, Strength strength, const Shaking& shaking) {
    // Shakes the local position of the camera's object, so a parent that carries the camera can go
    // on moving meanwhile.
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
    // Runs a bare progress from 0 to 1, because two colours change at once. It starts from
    // `startValue`, whatever colours the line has now. The colours are captured by value, the line
    // by reference.
    return OnGameTime(tween::Float(target, 0, 1, duration, [=, &target](float progress) {
        // Unclamped, so an ease that overshoots to a progress of 1.1 carries the colours past
        // their end values instead of stopping there.
        target.startColor = LerpUnclamped(startValue.start, endValue.start, progress);
        target.endColor = LerpUnclamped(startValue.end, endValue.end, progress);
    }));
}

Tween Resize(TrailRenderer& target, float toStartWidth, float toEndWidth, float duration) {
    // Both widths go through one vector, x for the start and y for the end, so neither can run
    // ahead of the other.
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

// Other tweens

Tween TimeScale(Owner owner, Tween target, float endValue, float duration) {
    // The tweened value is the speed of another tween. `target` is a handle captured by copy, so
    // the caller need not keep its own, and `owner` is the owner of the new tween, not of the one
    // being changed.
    return OnGameTime(tween::To<float>(
        owner, [target] { return target.TimeScale(); }, [target](float value) { target.SetTimeScale(value); }, endValue,
        duration));
}

// Sprites

Tween Color(SpriteRenderer& target, engine::Color endValue, float duration) {
    return OnGameTime(tween::Field(target, target.color, endValue, duration));
}

Tween Fade(SpriteRenderer& target, float endValue, float duration) {
    // Only the alpha is tweened, so red, green and blue stay as other code sets them. `Color`
    // above writes the alpha as well, so the two would compete for it on one sprite.
    return OnGameTime(tween::Field(target, target.color.a, endValue, duration));
}

Sequence GradientColor(SpriteRenderer& target, const Gradient& gradient, float duration) {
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
    // The parameter is looked up by name once, when the tween is made, and not again at each step.
    return OnGameTime(tween::Field(target, target.parameters[floatName], endValue, duration));
}

}  // namespace services::GameTimeTween
