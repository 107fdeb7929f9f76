#pragma once

#include "content/skins/Skin.h"

/// The board's own models. Unless it says otherwise, each has its origin in the middle of its cell at height 0.
namespace content {

/// White, with its top at the origin.
MeshPtr TileModel();
/// The kerb around a board of that many cells, and the apron it stands on.
MeshPtr RimModel(const Skin& skin, Vec2i cells);
/// The enemies' gatehouse, opening towards -z.
MeshPtr DoorModel();
MeshPtr DoorGlowModel();
MeshPtr HoleModel();
MeshPtr HammerMarkerModel();
/// A badge with a play sign, in the x-y plane and seen from -z.
MeshPtr VideoBadgeModel();

MeshPtr FireCellModel();
MeshPtr FreezeCellModel();
MeshPtr PoisonCellModel();
MeshPtr SlowCellModel();
MeshPtr PortalRingModel();
MeshPtr PortalSwirlModel();

}  // namespace content
