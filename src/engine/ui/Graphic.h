#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class QuadWriter;

/// Something that a canvas draws in a rectangle. An object has one at most; a disabled one is neither seen nor hit.
class Graphic : public UiComponent {
public:
    Color color = White;
    bool raycastTarget = true;  ///< Catches the finger in its rectangle, even when fully transparent.
    bool cutOut = false;        ///< Below a `Mask`: is seen and hit only where the mask is not.

    /// Describes its picture in the object's own space.
    virtual void Draw(QuadWriter& writer) const = 0;
};

/// Shows the graphics below its object only where the object's own graphic is solid.
class Mask : public Component {
public:
    bool showMaskGraphic = false;
};

/// Draws silhouettes of its object's graphic behind it, shifted to all four diagonals.
class Outline : public Component {
public:
    Color effectColor = Black.WithAlpha(0.5f);
    Vec2 effectDistance{1, -1};
};

}  // namespace engine
