#pragma once

#include "engine/render/Mesh.h"
#include "services/Prelude.h"

namespace content::models {

/// A framed tray in the colours of a skin. Its floor is `size` across and lies at y = 0.
MeshPtr Tray(int skin, Vec2 size);
/// One unit across, facing -z.
MeshPtr GoldCoin();

}  // namespace content::models
