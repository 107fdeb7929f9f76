#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {

/// What the canvas knows of a file in assets/sprites. It comes from the attributes of the `svg` element: `width`,
/// `height`, and for a sliced sprite `data-border="left bottom right top"`.
struct Sprite {
    std::string file;  ///< Under the assets folder.
    Vec2 size{0};
    Vec2 lowerBorder{0};  ///< Left and bottom.
    Vec2 upperBorder{0};  ///< Right and top.

    bool IsSliced() const { return lowerBorder != Vec2(0) || upperBorder != Vec2(0); }

    /// The sprite stays valid for the life of the process. One that cannot be read is null, and is logged once.
    static const Sprite* Find(const std::string& name);
};

}  // namespace engine
