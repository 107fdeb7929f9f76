#pragma once

namespace game {

/// The kind of damage that a hit carries.
enum class BulletType { usual = 0, fire = 1, freeze = 2, poison = 3 };

}  // namespace game
