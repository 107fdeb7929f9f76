#pragma once

#include <array>
#include <string_view>

namespace game {

/// How hard a level is meant to feel.
enum class DifficultyType { Easy, Medium, SlightlyHard, Hard };

/// In order of value.
constexpr std::array<std::string_view, 4> NamesOf(DifficultyType) {
    return {"Easy", "Medium", "SlightlyHard", "Hard"};
}

}  // namespace game
