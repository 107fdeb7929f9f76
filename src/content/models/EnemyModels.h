#pragma once

#include "engine/render/Mesh.h"
#include "game/enemies/EnemyType.h"
#include "services/Prelude.h"

/// The six enemies, each about one unit wide before its kind's size is applied. They stand on y = 0 and look along +z.
namespace content {

/// All but the feet.
MeshPtr EnemyBodyMesh(EnemyType type);
/// Shared by every kind.
MeshPtr EnemyFootMesh();

}  // namespace content
