#pragma once

#include "engine/render/Mesh.h"
#include "services/Prelude.h"

/// The castle, centred on its four cells, in its three states.
namespace content {

enum class CastleState { Intact, Damaged, Ruined };

MeshPtr CastleMesh(CastleState state);
/// Flies along +x from its origin.
MeshPtr CastleFlagMesh();
/// Where the flags are tied to their poles.
std::vector<Vec3> CastleFlagPoints(CastleState state);

}  // namespace content
