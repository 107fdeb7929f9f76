#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {
class Figure;
class TableSensor;
}  // namespace game

/// Where things are on the screen, in pixels from its lower left corner.
namespace playtest {

/// The table's slots that hold a figure, from left to right.
std::vector<engine::Ref<game::TableSensor>> FilledSlots();
/// The figures on the board, then those on the table. None outside a level.
std::vector<engine::Ref<game::Figure>> FiguresInPlay();
/// None while that control cannot be tapped.
std::optional<engine::Vec2> ControlPoint(std::string_view name);

/// Resolves "slot:N" (the table's figures count from 0, left to right), "cell:C,R", "px:X,Y" or a control's name.
/// With a figure in hand, a cell means the point at which that figure gets it as its start cell.
/// Throws `std::runtime_error` for a target that is not there.
engine::Vec2 TargetPoint(std::string_view target, engine::Ref<game::Figure> inHand = nullptr);
/// The figure that a press on the target would pick up, or empty.
engine::Ref<game::Figure> TargetFigure(std::string_view target);

}  // namespace playtest
