#pragma once

#include <array>
#include <string_view>

namespace game {

/// The kinds of enemy. `Soldier4`, the boss, comes before `Soldier3`.
enum class EnemyType { Soldier0, Soldier1, Soldier2, Soldier4, Soldier3, Soldier5 };

/// In order of value.
constexpr std::array<std::string_view, 6> NamesOf(EnemyType) {
    return {"Soldier0", "Soldier1", "Soldier2", "Soldier4", "Soldier3", "Soldier5"};
}

}  // namespace game
