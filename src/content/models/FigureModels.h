#pragma once

#include "engine/render/Mesh.h"
#include "services/Prelude.h"

/// The bricks of the figures, and the hammer. Each stands on y = 0.
namespace content {

/// Low enough that the route and the enemies behind a wall stay in view.
inline constexpr float BrickHeight = 1.1f;
/// Towers stand 2 units above a brick's origin, which is therefore this far below the ground.
inline constexpr float BrickSink = 2 - BrickHeight;

/// In shades of white, for a figure's material to colour. At level 1 it has one stud of its own.
MeshPtr BrickMesh(int level);
/// What tells a brick's level: as many studs as the level, like the pips of a die, and a belt. Null at level 1.
MeshPtr BrickRankMesh(int level);
/// A red wrap and cross over a brick that does not fit.
MeshPtr CantPlaceMesh();
/// A glowing rim around a brick's top, to be coloured by the cell that the figure stands on.
MeshPtr BrickAuraMesh();
/// The handle runs from the origin along -x to the head, whose faces look up and down.
MeshPtr HammerMesh(Color head);
inline constexpr float HammerReach = 1.7f;  ///< From the origin to the middle of the head.

}  // namespace content
