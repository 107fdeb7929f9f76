#pragma once

#include <string>

#include "services/Prelude.h"

namespace game {
class Coin;
class TableSensor;
}  // namespace game

namespace content {

/// The widest that a slot gets, and its depth, in the units of the table's canvas.
inline const Vec2 SlotSize{8.3f, 7.4f};

/// Adds an empty slot, with its card and its two locks, to a row that lies flat on the table.
TableSensor& AddSlot(Object& row, std::string name);
/// Adds an inactive burst of stars, which plays whenever it is activated.
Object& AddSparkle(Object& parent, std::string name, Color color, float size);
Template<Coin> CoinTemplate();

}  // namespace content
