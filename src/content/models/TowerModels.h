#pragma once

#include <vector>

#include "content/models/FigureModels.h"
#include "engine/render/Mesh.h"
#include "game/towers/BulletType.h"
#include "services/Prelude.h"

/// The meshes of the towers, of what they fire and of their range rings. Each is built once and shared.
namespace content {

/// A cannon has as many barrels as its level.
struct CannonModel {
    MeshPtr body;
    MeshPtr barrels;  ///< They recoil.
    std::vector<Vec3> muzzles;
};

const CannonModel& CannonModelOf(int level);

struct MortarModel {
    MeshPtr base;
    MeshPtr cradle;  ///< It turns.
    MeshPtr tube;    ///< Upright, about its trunnions; it kicks.
    Vec3 trunnions;
    float tilt;  ///< Degrees from upright, towards +z.
    float tubeLength;
};

const MortarModel& GetMortarModel();

struct TeslaModel {
    MeshPtr coil;
    MeshPtr orb;  ///< About its own centre; it spins and throbs.
    Vec3 orbCenter;
};

const TeslaModel& GetTeslaModel();

Color BulletColor(BulletType type);
MeshPtr BulletMesh(BulletType type);
MeshPtr ShellMesh();

/// Above a brick's origin: just clear of the tiles.
inline constexpr float RangeRingHeight = BrickSink + 0.27f;

// White, flat and of radius 1.
MeshPtr RangeOutlineMesh();
MeshPtr RangeDashesMesh();
/// Strongest just inside the rim.
MeshPtr RangeBandMesh();
/// Strongest in the middle.
MeshPtr RangeGlowMesh();

}  // namespace content
