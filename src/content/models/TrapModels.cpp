/*
 * Builds the meshes for gates, mines, spikes, slime puddles and the enemy cannon out of simple
 * solids. Each public function keeps its result in a function-local static, so a mesh is made on
 * the first call and shared by later ones. Some models come in pieces that must keep matching, as
 * the spike plate and its blades do, so a change of size or place in one has to be carried over to
 * the other.
 */
#include "content/models/TrapModels.h"

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr Color Iron = Color::Hex(0x4a4c66);
constexpr Color DarkIron = Color::Hex(0x25233a);
constexpr Color Steel = Color::Hex(0xe6edf7);
constexpr Color Hazard = Color::Hex(0xffc629);
constexpr Color Alarm = Color::Hex(0xf5333f);
constexpr Color Bone = Color::Hex(0xfff3d6);
constexpr Color Wood = Color::Hex(0x7d4a2a);

// MirrorX turns the piece at x = 0.98 into a pair at 0.98 and -0.98, while the beam and the
// glowing strip sit on the axis and need no twin. The colour reaches only posts, beam and strip.
MeshPtr GateFrame(Color color) {
    MeshKit kit;
    kit.Slab({0.5f, 0.5f, 0.7f}, Bone).At(0.98f, 0.25f, 0).MirrorX();
    kit.Cylinder(0.17f, 2.3f, color, 8).At(0.98f, 1.3f, 0).Gradient(color.Shaded(0.7f)).MirrorX();
    kit.Box({2.3f, 0.3f, 0.36f}, color, 0.08f).At(0, 2.4f, 0);
    kit.Sphere(0.22f, Hazard).At(0.98f, 2.7f, 0).MirrorX();
    kit.Quad({1.6f, 0.3f}, color).At(0, 0.23f, 0).Glow(0.6f);
    return kit.Build();
}

/// Calls `add` for each place of a three by three grid.
template <class Add>
void ForEachBlade(Add add) {
    // Both the holes of the plate and the blades take their places from here, which keeps every
    // blade over its hole.
    for (const float x : {-0.52f, 0.0f, 0.52f}) {
        for (const float z : {-0.52f, 0.0f, 0.52f}) add(x, z);
    }
}

/// Faces -z.
MeshKit Skull() {
    MeshKit kit;
    kit.Ellipsoid({0.3f, 0.27f, 0.12f}, Bone).Glow(0.2f);
    kit.Box({0.28f, 0.18f, 0.14f}, Bone, 0).At(0, -0.26f, 0).Glow(0.2f);
    // The eyes lie at z = -0.125, just ahead of the face's 0.12. Any deeper and the face would
    // swallow them.
    kit.Disc(0.085f, DarkIron, 6).Turn(-90, 0, 0).At(0.12f, -0.02f, -0.125f).MirrorX();
    return kit;
}

}  // namespace

MeshPtr GateFrameMesh(bool multiplier) {
    // The first call builds both variants, whichever one is asked for.
    static const MeshPtr doubling = GateFrame(Alarm);
    static const MeshPtr killing = GateFrame(Color::Hex(0x2b9dff));
    return multiplier ? doubling : killing;
}

MeshPtr GateCurtainMesh() {
    static const MeshPtr mesh =
        MeshKit().Box({1.7f, 2.1f, 0.04f}, White.WithAlpha(0.35f), 0).At(0, 1.25f, 0).Gradient(White).Build();
    return mesh;
}

MeshPtr MineMesh() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Cylinder(0.8f, 0.28f, Hazard, 12).At(0, 0.18f, 0);
        // The disc underneath tops out at 0.18 + 0.14 = 0.32, so marks at 0.325 lie just clear of
        // it and do not flicker in a shared plane.
        kit.Quad({0.2f, 0.2f}, DarkIron).At(0, 0.325f, 0.65f).Around(8);
        kit.Dome(0.56f, Iron, 10).Scale(1, 0.8f, 1).At(0, 0.3f, 0).Gradient(DarkIron);
        kit.Cone(0.1f, 0, 0.3f, Steel, 5).Turn(52, 0, 0).At(0, 0.62f, 0.5f).Around(6);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr MineLampMesh() {
    static const MeshPtr mesh = MeshKit().Dome(0.2f, Alarm).Glow(0.8f).Build();
    return mesh;
}

MeshPtr MineCraterMesh() {
    static const MeshPtr mesh = [] {
        const Color earth = Color::Hex(0x6b4a36);
        MeshKit kit;
        kit.Disc(0.66f, earth, 10).At(0, 0.22f, 0).RadialGradient(DarkIron);
        kit.Torus(0.68f, 0.13f, earth, 10, 4).Rough(0.05f).At(0, 0.18f, 0);
        kit.Box({0.2f, 0.08f, 0.14f}, Iron, 0).Turn(20, 30, 10).At(0.1f, 0.28f, 0.3f).Around(3);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr SpikePlateMesh() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Slab({1.86f, 0.22f, 1.86f}, Alarm.Shaded(0.85f)).At(0, 0.11f, 0);
        kit.Slab({1.62f, 0.25f, 1.62f}, Color::Hex(0x6d7390), 0.03f).At(0, 0.125f, 0);
        // The inner slab ends at height 0.25, and the holes lie 0.005 above it. Their radius of
        // 0.21 leaves a thin dark rim around a blade of 0.2.
        ForEachBlade([&](float x, float z) { kit.Disc(0.21f, DarkIron, 8).At(x, 0.255f, z); });
        return kit.Build();
    }();
    return mesh;
}

MeshPtr SpikeBladesMesh() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        ForEachBlade([&](float x, float z) {
            // The cone is centred on its position, so it runs from 0.22 - 0.52 = -0.3 to 0.22 +
            // 0.52 = 0.74. A new height or offset moves the ends that the header states.
            kit.Cone(0.2f, 0, 1.04f, Steel, 6).At(x, 0.22f, z).Gradient(Color::Hex(0x9aa5c2)).Flat().Glow(0.15f);
        });
        return kit.Build();
    }();
    return mesh;
}

MeshPtr PuddleMesh() {
    static const MeshPtr mesh = [] {
        const Color slime = Color::Hex(0x9b3fe0);
        const Color froth = Color::Hex(0xd9a0ff);
        MeshKit kit;
        kit.Disc(0.62f, slime, 12).At(0, 0.03f, 0).RadialGradient(Color::Hex(0xc46bff));
        kit.Disc(0.28f, slime, 8).At(0.1f, 0.02f, 0.52f).Around(3);
        kit.Dome(0.12f, froth, 6).At(0.22f, 0.03f, -0.1f);
        kit.Dome(0.08f, froth, 6).At(-0.22f, 0.03f, 0.2f);
        // Adding the finished kit to a fresh one makes it a single part, so the glow covers discs
        // and froth alike, not just the last dome.
        return MeshKit().Add(kit).Glow(0.35f).Build();
    }();
    return mesh;
}

MeshPtr EnemyCannonBaseMesh() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Slab({1.8f, 0.5f, 1.8f}, Color::Hex(0x4b3569), 0.12f).At(0, 0.25f, 0).Gradient(DarkIron);
        kit.Cone(0.14f, 0, 0.45f, Bone, 5).At(0.7f, 0.7f, 0.7f).MirrorX().MirrorZ();
        kit.Cylinder(0.45f, 0.18f, Wood, 10).Turn(0, 0, 90).At(0.66f, 0.8f, 0).MirrorX();
        // The axle reaches 0.81 to each side and the wheels end at 0.66 + 0.09 = 0.75, so its tips
        // show as hubs.
        kit.Cylinder(0.14f, 1.62f, Hazard, 6, 0).Turn(0, 0, 90).At(0, 0.8f, 0);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr EnemyCannonBarrelMesh() {
    static const MeshPtr mesh = [] {
        const Color crimson = Color::Hex(0xd92b4b);
        MeshKit kit;
        kit.Lathe({{0, -0.4f}, {0.42f, -0.28f}, {0.58f, 0.1f}, {0.5f, 0.6f}, {0.44f, 1}}, crimson, 10);
        kit.Gradient(Color::Hex(0x701a45));
        kit.Torus(0.47f, 0.13f, Hazard, 10, 5).At(0, 1.02f, 0);
        kit.Disc(0.44f, DarkIron, 10).At(0, 1, 0);
        // At height 0.42 the barrel's radius is about 0.53, so z = -0.54 sets the skull right on
        // its surface.
        kit.Add(Skull()).Turn(10, 0, 0).At(0, 0.42f, -0.54f);
        return kit.Build();
    }();
    return mesh;
}

}  // namespace content
