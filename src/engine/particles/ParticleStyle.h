#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The picture on a particle.
enum class ParticleShape { SoftDot, Disc, Star, Sparkle, Ring, Smoke, Square, Flame };

enum class ParticleFacing {
    Camera,
    Ground,    ///< Lies flat.
    Velocity,  ///< Faces the camera with its top along its motion.
    Tumble,    ///< Turns over and over: confetti, leaves, debris.
};

/// Where particles start and which way they fly, in the object's space.
enum class Emitter {
    Sphere,      ///< Within `radius`, outwards.
    Hemisphere,  ///< The upper half of that.
    Cone,        ///< On a flat disc of `radius`, upwards within `coneAngle`.
    Circle,      ///< On the rim of that disc, outwards.
    Box,         ///< Within `box`, upwards within `coneAngle`.
};

/// Each particle draws its own value between the two.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// What a particle system does once its last particle is gone.
enum class WhenDone { Nothing, Deactivate, Destroy };

/// Everything that a designer sets on a particle system. Times are seconds; lengths scale with the object.
struct ParticleStyle {
    int burst = 0;   ///< Particles at the start of each cycle.
    float rate = 0;  ///< Particles a second throughout it.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had been running for a while.
    bool playOnEnable = true;
    WhenDone whenDone = WhenDone::Nothing;  ///< Waits for the systems below it too.

    Emitter emitter = Emitter::Sphere;
    float radius = 0;
    float coneAngle = 25;  ///< Degrees from the axis.
    Vec3 box{1};

    Between lifetime = 0.6f;
    Between speed = 0;
    Vec3 drift{0};      ///< A velocity that all share, in the world.
    float gravity = 0;  ///< Downwards, in units a second squared; negative rises.
    float drag = 0;     ///< Speed falls by a factor of e in 1 / drag seconds.
    float orbit = 0;    ///< Degrees a second about the object's y axis.
    /// Particles stay where they were born instead of following the object.
    bool worldSpace = false;

    ParticleShape shape = ParticleShape::SoftDot;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Shown in place of the shape, scaled by the size, with the system's material. It stands as the object does and
    /// spins about y, unless it tumbles. Use one for anything several cells wide, such as a range ring.
    MeshPtr mesh;
    Between size = 0.5f;  ///< Across.
    float stretch = 1;    ///< Height over width.
    Curve sizeOverLife{{0, 1}};
    Between angle = 0;  ///< Degrees, at birth.
    Between spin = 0;   ///< Degrees a second.

    Color startColor = White;
    std::vector<Color> palette;        ///< Each particle picks one, which multiplies `startColor`.
    std::vector<Color> colorOverLife;  ///< Evenly spaced; multiplies too.
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    float additive = 0;  ///< 0 covers what is behind it, 1 only brightens it. About 0.5 glows well on a light ground.
};

}  // namespace engine
