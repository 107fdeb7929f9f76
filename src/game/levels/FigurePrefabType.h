#pragma once

#include <array>
#include <string_view>

namespace game {

// clang-format off
/// The figures that a level can deal: `Figure`n is the figure whose `ID` is n.
enum class FigurePrefabType {
    Figure1, Figure2, Figure3, Figure4, Figure5, Figure6, Figure7,
    Figure8, Figure9, Figure10, Figure11, Figure12, Figure13,
};
// clang-format on

/// In order of value.
constexpr std::array<std::string_view, 13> NamesOf(FigurePrefabType) {
    return {"Figure1", "Figure2", "Figure3",  "Figure4",  "Figure5",  "Figure6", "Figure7",
            "Figure8", "Figure9", "Figure10", "Figure11", "Figure12", "Figure13"};
}

}  // namespace game
