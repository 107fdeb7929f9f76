#pragma once

#include <array>
#include <string_view>

namespace game {

/// The kinds of special cell on a board.
enum class CellType { SlowDown, Fire, Freeze, Poison, Gate, Mine, Spike, EnemyCannon, Portal };

/// In order of value.
constexpr std::array<std::string_view, 9> NamesOf(CellType) {
    return {"SlowDown", "Fire", "Freeze", "Poison", "Gate", "Mine", "Spike", "EnemyCannon", "Portal"};
}

}  // namespace game
