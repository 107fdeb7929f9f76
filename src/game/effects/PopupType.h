#pragma once

namespace game {

enum class PopupType { Damage = 0, CritDamage = 1 };

}  // namespace game
