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
    std::vector<Vec2i> Obstacles;

    /// Any other text is logged and leaves `Obstacles` empty.
    void Parse();
};

}  // namespace game
