#pragma once

#include "engine/tween/Motion.h"
#include "services/time/GameTimeTween.h"

/// The arguments that the shortcuts for the world and for the interface have in common.

namespace services::GameTimeTween {

/// How far a shake goes: one number for all axes, or one for each.
struct Strength {
    Strength(float all) : perAxis(all) {}
    Strength(Vec2 axes) : perAxis(axes, 0) {}
    Strength(Vec3 axes) : perAxis(axes) {}

    Vec3 perAxis;
};

/// A harmonic shake always swings back through the middle, however large its randomness.
enum class ShakeRandomnessMode { Full, Harmonic };

struct Shaking {
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full;
};

struct GradientKey {
    float time;  ///< 0 to 1.
    engine::Color color;
};

/// In ascending order of time.
using Gradient = std::vector<GradientKey>;

}  // namespace services::GameTimeTween
