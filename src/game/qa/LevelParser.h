#pragma once

#include <string>
#include <vector>

#include "services/Prelude.h"

namespace game {

namespace MorvaneObstacleCreator {

struct Dot {
    int X;
    int Y;

    Dot(int x, int y) : X(x), Y(y) {}
    std::string ToString() const { return fmt::format("{0}:{1}", X, Y); }
};

struct ObstaclePlaces {
    std::vector<Dot> Locations;
};

}  // namespace MorvaneObstacleCreator

/// Imports a layout of obstacles from the clipboard: {"Locations": [{"X": 3, "Y": 7}, ...]}.
class LevelParser : public Component {
public:
    /// The largest board's path grid, 14 x 16 cells, written out with a line for each bracket and number, takes about
    /// 14 KiB; a longer text is no layout, and reading and showing it would stall the frames for seconds.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;

    std::vector<Vec2i> Obstacles;

    /// Any other text, or one longer than `MaxTextBytes`, is logged and leaves `Obstacles` empty.
    void Parse();
};

}  // namespace game
