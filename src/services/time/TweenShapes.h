#pragma once

#include "services/time/TweenArguments.h"

/// What the sources of the shortcuts are built from. All of it runs on the engine clock.

namespace services::GameTimeTween {

struct PathOptions;

/// Puts a tween or a sequence on game time.
template <class Handle>
Handle OnGameTime(Handle handle) {
    handle.SetClock(Clock::Manual);
    return handle;
}

/// The same property, read and written in x and y only.
tween::VectorProperty Flat(const tween::VectorProperty& property);
/// Snapping rounds only the axis that moves.
Tween SnappedAxisTo(const tween::VectorProperty& property, int axis, float endValue, float duration, bool snapping);
Tween ShakeOf(tween::VectorProperty property, float duration, Strength strength, const Shaking& shaking);
/// Adds the way from the present colour to `endValue` bit by bit, so that several can run on one colour.
Tween BlendColor(Owner owner, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                 engine::Color endValue, float duration);
Tween BlendField(Owner owner, engine::Color& field, engine::Color endValue, float duration);
Sequence ThroughGradient(Owner owner, engine::Color& field, const Gradient& gradient, float duration);
Tween Along(tween::VectorProperty property, const std::vector<Vec3>& path, float duration, const PathOptions& options);

}  // namespace services::GameTimeTween
