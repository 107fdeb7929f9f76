#pragma once

#include "engine/render/Mesh.h"
#include "services/Prelude.h"

/// What stands in the enemies' way. Each fits one cell, with its origin in the middle at height 0.
namespace content {

/// Spans the cell along x.
MeshPtr GateFrameMesh(bool multiplier);
/// White and see-through, to be tinted.
MeshPtr GateCurtainMesh();

MeshPtr MineMesh();
MeshPtr MineLampMesh();
MeshPtr MineCraterMesh();

MeshPtr SpikePlateMesh();
/// From 0.3 below its origin to 0.74 above.
MeshPtr SpikeBladesMesh();

MeshPtr PuddleMesh();

MeshPtr EnemyCannonBaseMesh();
/// Points up from its pivot.
MeshPtr EnemyCannonBarrelMesh();

}  // namespace content
