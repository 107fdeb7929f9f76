#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// One sun and the light of the sky. The defaults show an upward face in very nearly its own colour.
struct Daylight {
    Color color = Color::Hex(0xffe4b0);  ///< Of the sun.
    float intensity = 1;
    float shadowStrength = 1;              ///< How much of the sun a shadow takes away, 0 to 1.
    Color sky = Color::Hex(0xc0ccf0);      ///< Fills from above, and so colours the shadows.
    Color ground = Color::Hex(0xa8a0a8);   ///< Fills from below.
    Vec3 direction{0.52f, -0.80f, 0.30f};  ///< The way the sun's rays travel, in the world.
};

/// The scene's daylight. The one enabled last counts; a scene without any gets the defaults.
class Light : public Listed<Light>, public Daylight {};

}  // namespace engine
