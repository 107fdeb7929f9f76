#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks an object as a body for tweens to move. Bodies are kinematic: the engine knows no forces, and the object's
/// colliders simply go where it goes.
class Rigidbody : public Component {};

/// A body that moves in the x-y plane and turns about z.
class Rigidbody2D : public Component {};

}  // namespace engine
