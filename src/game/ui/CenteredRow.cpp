/*
 * Lays out the children again each frame, counting only up to the first inactive one, so an active
 * child behind a gap is not placed.
 */
#include "game/ui/CenteredRow.h"

namespace game {

void CenteredRow::LateUpdate() {
    Object& row = GetObject();
    int count = 0;
    while (count < row.ChildCount() && row.Child(count).IsActiveSelf()) ++count;
    // Three children 100 apart land at -100, 0 and 100.
    for (int i = 0; i < count; ++i) row.Child(i).SetLocalPosition(Right * (spacing * (i - (count - 1) / 2.0f)));
    row.SetLocalScale(std::min(1.0f, maxWidth / (spacing * static_cast<float>(std::max(count, 1)))));
}

}  // namespace game
