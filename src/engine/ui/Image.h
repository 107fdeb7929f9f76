#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod {
    None,
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// A sprite, or a plain rectangle, tinted by `color`. A sprite that declares a border is sliced: its corners keep their
/// shape while the rest stretches.
class Image : public Graphic {
public:
    std::string sprite;           ///< "icon_coin" is assets/sprites/icon_coin.svg. Empty for a plain rectangle.
    bool preserveAspect = false;  ///< Fits the sprite into the rectangle undistorted, and unsliced.
    float borderScale = 1;        ///< Canvas units per unit of a sliced sprite's border.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;       ///< The fraction that is shown, 0 to 1.
    bool fillReversed = false;  ///< From the right, from the top or anticlockwise.

    void Draw(QuadWriter& writer) const override;
};

}  // namespace engine
