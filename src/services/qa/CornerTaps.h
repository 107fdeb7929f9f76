#pragma once

#include "services/Prelude.h"

namespace services {

/// Numbers every press by the corner of the screen that it lands in. It only watches the finger, so the corners take
/// no touch from the controls or the board that lie there.
class CornerTaps : public Component {
public:
    enum Area { Elsewhere, TopLeft, TopRight, BottomRight, BottomLeft };

    float cornerSize = 200;  ///< Canvas units.
    Event<int> OnTap;        ///< An `Area`.

private:
    void Update() override;
    Area AreaAt(Vec2 point) const;
};

}  // namespace services
