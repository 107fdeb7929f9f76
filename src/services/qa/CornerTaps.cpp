/*
 * Polls for a press each update and reports its area, `Elsewhere` included.
 */
#include "services/qa/CornerTaps.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace services {

void CornerTaps::Update() {
    if (input::PointerPressed()) OnTap.Invoke(AreaAt(input::PointerPosition()));
}

CornerTaps::Area CornerTaps::AreaAt(Vec2 point) const {
    const float reach = cornerSize * Canvas::ScreenScale();
    const Vec2 toTopRight = screen::Size() - point;
    // A corner needs both distances within reach. With a reach of 200 on a 1000 by 2000 screen,
    // (900, 100) is 100 from the right and bottom edges: `BottomRight`.
    if (std::min(point.x, toTopRight.x) > reach || std::min(point.y, toTopRight.y) > reach) return Elsewhere;
    const bool isLeft = point.x < toTopRight.x;
    if (point.y < toTopRight.y) return isLeft ? BottomLeft : BottomRight;
    return isLeft ? TopLeft : TopRight;
}

}  // namespace services
