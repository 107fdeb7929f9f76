#pragma once

#include <memory>
#include <vector>

#include "services/Prelude.h"

namespace game {

class Figure;

/// Where a figure stands on the path grid.
struct FigureAreaInfo {
    Vec2i StartIndex{0};
    /// Relative to `StartIndex`. Shared with the figure, so that the record follows its turns.
    std::shared_ptr<const std::vector<Vec2i>> Area;
    Ref<game::Figure> Figure;
};

}  // namespace game
