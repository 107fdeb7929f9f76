#pragma once

#include "content/skins/Skin.h"

namespace content {

/// From the middle of a river to beyond its outermost bend.
inline constexpr float RiverReach = 3.9f;

/// One `GroundCoverSize` stretch along x, which joins up with itself. It is low enough to lie under the table.
MeshPtr RiverModel(const River& river);

}  // namespace content
