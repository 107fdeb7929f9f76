#pragma once

namespace game {

/// The animation state of a cannon, a mortar or an enemy cannon.
enum class CannonState { Idle = 0, Attack = 1 };

}  // namespace game
