#pragma once

namespace game {

/// What a figure does when it is dropped. The values are stored in saved games.
enum class FigureType { block = 0, hammer = 1 };

}  // namespace game
