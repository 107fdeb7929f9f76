/*
 * Builds the cannons of four levels, the mortar, the tesla coil, their projectiles and the flat
 * range rings. Turntable and Barrel supply the common parts; Armed sets the barrels on a cannon's
 * body and works out where each muzzle ends up, and WithPlainShadow uses those muzzles to lay out
 * a cheaper shadow. Parts that move are separate meshes, returned along with the pivots and
 * lengths needed to place them. The results live in statics that are filled on first use, so the
 * references handed out stay valid.
 */
#include "content/models/TowerModels.h"

#include <array>

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr Color Stone = Color::Hex(0xf1ece2);
constexpr Color Iron = Color::Hex(0x4a5068);
constexpr Color Steel = Color::Hex(0xc9d3e4);
constexpr Color Bore = Color::Hex(0x16141f);
constexpr Color Wood = Color::Hex(0xb9733a);
constexpr Color Gold = Color::Hex(0xffc93a);
constexpr Color Copper = Color::Hex(0xf08a3c);
constexpr Color Cobalt = Color::Hex(0x2f7df0);
constexpr Color Violet = Color::Hex(0x8a48e8);
constexpr Color Crimson = Color::Hex(0xe5303f);
constexpr Color Olive = Color::Hex(0x3f7d4e);
constexpr Color Spark = Color::Hex(0x7df3ff);

MeshKit Turntable(float radius, Color rim, Color top) {
    MeshKit kit;
    kit.Lathe({{radius, 0}, {radius, 0.14f}, {radius - 0.12f, 0.24f}}, rim, 12);
    // 0.01 wider than the opening in the rim, so that no gap shows between them.
    kit.Disc(radius - 0.11f, top, 12).At(0, 0.24f, 0);
    return kit;
}

/// Upright, from its breech at the origin.
MeshKit Barrel(float radius, float length, Color color, Color trim, int sides = 8) {
    // The trim begins 0.9 radii before the end: a barrel of radius 0.32 and length 1.2 flares from
    // 0.912.
    const float lip = length - radius * 0.9f;
    MeshKit kit;
    kit.Lathe({{radius * 1.1f, 0}, {radius * 0.9f, lip}}, color, sides);
    kit.Lathe({{radius * 0.9f, lip}, {radius * 1.25f, lip + 0.03f}, {radius * 1.25f, length}, {radius * 0.75f, length}},
              trim, sides);
    // Closes the mouth 0.01 below the lip. It is wider than the opening, 0.85 against 0.75 of the
    // radius, so its edge is hidden.
    kit.Disc(radius * 0.85f, Bore, sides).At(0, length - 0.01f, 0);
    return kit;
}

/// Barrels that point ahead and a little up from their breeches.
CannonModel Armed(const MeshKit& body, const MeshKit& barrel, float length, const std::vector<Vec3>& breeches) {
    // Degrees from upright, so the barrels rise 10 degrees above the horizontal.
    const Vec3 pitch{80, 0, 0};
    MeshKit barrels;
    std::vector<Vec3> muzzles;
    for (const Vec3& breech : breeches) {
        barrels.Add(barrel).Turn(pitch).At(breech);
        // The barrel's axis after the same turn, followed to 0.1 beyond the mouth. For the field
        // gun, 1.3 along it from (0, 0.85, -0.25) gives about (0, 1.08, 1.03). The length must be
        // the one the barrel was built with, or shots will start in the wrong place.
        muzzles.push_back(breech + Euler(pitch) * Up * (length + 0.1f));
    }
    // The barrels form a single mesh, so they recoil together.
    return {body.Build(), barrels.Build(), muzzles};
}

/// Lets a plain cone and rods cast a turret's shadow, at a fifth of the triangles.
CannonModel WithPlainShadow(CannonModel model, float radius, float height) {
    MeshKit rods;
    for (const Vec3& muzzle : model.muzzles) {
        // Runs back from near the muzzle, falling 0.14 over 0.78, which is about the 10 degrees of
        // the real barrels. Change the pitch in Armed and these offsets must change with it.
        rods.Rod(muzzle - Vec3(0, 0.16f, 0.9f), muzzle - Vec3(0, 0.02f, 0.12f), 0.16f, White, 4);
    }
    model.barrels = model.barrels->WithShadowOf(rods.Build());
    model.body =
        model.body->WithShadowOf(MeshKit().Cone(radius, radius * 0.6f, height, White, 8).At(0, height / 2, 0).Build());
    return model;
}

// clang-format off
CannonModel FieldGun() {
    MeshKit body = Turntable(0.84f, Stone.Shaded(0.85f), Stone);
    // A quarter turn about z lays the wheel's axis along x, and the mirror adds the other wheel.
    // The gold axle is 1.32 long and so sticks out of both hubs.
    body.Box({0.7f, 0.36f, 0.95f}, Wood.Shaded(0.85f)).At(0, 0.4f, -0.12f)
        .Cylinder(0.4f, 0.18f, Wood, 10).Turn(0, 0, 90).At(0.5f, 0.6f, -0.05f).MirrorX()
        .Cylinder(0.13f, 1.32f, Gold, 6, 0).Turn(0, 0, 90).At(0, 0.6f, -0.05f);
    MeshKit barrel = Barrel(0.32f, 1.2f, Iron, Gold, 10);
    // The ball hides the breech end at the barrel's origin, and the knob behind it is sunk a
    // little into the ball.
    barrel.Sphere(0.38f, Iron, 10).Sphere(0.11f, Gold, 6).At(0, -0.42f, 0);
    return Armed(body, barrel, 1.2f, {{0, 0.85f, -0.25f}});
}

CannonModel TwinTurret() {
    MeshKit body = Turntable(0.9f, Stone.Shaded(0.85f), Stone);
    body.Lathe({{0.7f, 0.24f}, {0.7f, 0.4f}, {0.62f, 0.44f}}, Iron, 12)
        .Lathe({{0.64f, 0.42f}, {0.66f, 0.75f}, {0.55f, 1.02f}, {0.32f, 1.18f}, {0, 1.22f}}, Cobalt, 12)
        .Cylinder(0.24f, 0.14f, Steel, 8).At(0, 1.22f, -0.08f)
        .Box({1.02f, 0.54f, 0.3f}, Cobalt.Shaded(0.75f)).At(0, 0.76f, 0.48f);
    // The muzzle rings are 0.2 * 1.25 = 0.25 in radius and the barrels 0.54 apart, which leaves
    // 0.04 between them.
    return Armed(body, Barrel(0.2f, 0.95f, Iron, Steel), 0.95f, {{-0.27f, 0.7f, 0.25f}, {0.27f, 0.7f, 0.25f}});
}

CannonModel TripleTurret() {
    MeshKit body = Turntable(0.95f, Iron, Stone);
    body.Cylinder(0.6f, 0.2f, Iron, 8, 0).At(0, 0.32f, 0)
        .Box({1.3f, 0.86f, 1.2f}, Violet, 0.2f).At(0, 0.82f, -0.08f)
        .Box({0.24f, 0.62f, 0.9f}, Steel, 0.08f).Turn(0, 0, 10).At(0.74f, 0.78f, -0.08f).MirrorX()
        .Cone(0.15f, 0, 0.55f, Stone, 6).Turn(-15, 0, -32).At(0.6f, 1.42f, -0.2f).MirrorX()
        .Extrude({{-0.5f, 0}, {0.35f, 0}, {0.1f, 0.2f}, {-0.6f, 0.36f}}, 0.16f, Gold).Turn(0, -90, 0).At(0, 1.24f, -0.1f);
    // The middle barrel sits higher and further forward than the outer two.
    return Armed(body, Barrel(0.18f, 1.0f, Iron, Gold), 1.0f,
                 {{-0.42f, 0.72f, 0.2f}, {0, 0.9f, 0.36f}, {0.42f, 0.72f, 0.2f}});
}

CannonModel RoyalBattery() {
    MeshKit body = Turntable(1.0f, Gold, Iron);
    // The crown's spikes are spread around the axis in a kit of their own and moved to z = -0.12
    // afterwards. Moved first, they would circle the middle of the tower instead of the crown.
    body.Lathe({{0.72f, 0.24f}, {0.84f, 0.6f}, {0.82f, 1.05f}, {0.6f, 1.4f}, {0, 1.5f}}, Crimson, 10).At(0, 0, -0.08f)
        .Slab({1.5f, 0.86f, 0.4f}, Crimson.Shaded(0.75f), 0.1f).At(0, 0.86f, 0.5f)
        .Lathe({{0.84f, 0.86f}, {0.9f, 0.96f}, {0.8f, 1.1f}}, Gold, 10).At(0, 0, -0.08f)
        .Cone(0.2f, 0, 0.75f, Stone, 5).Turn(0, 0, -38).At(0.86f, 1.36f, -0.15f).MirrorX()
        .Lathe({{0.34f, 1.42f}, {0.42f, 1.7f}, {0.3f, 1.7f}}, Gold, 10).At(0, 0, -0.12f)
        .Add(MeshKit().Cone(0.13f, 0, 0.3f, Gold, 4).At(0, 0, 0.35f).Around(5)).At(0, 1.83f, -0.12f)
        .Dome(0.31f, Spark, 6).At(0, 1.62f, -0.12f).Flat().Glow(0.5f);
    // A wide lower pair and a narrow upper one, with six-sided barrels to offset their number.
    return Armed(body, Barrel(0.19f, 1.0f, Iron, Gold, 6), 1.0f,
                 {{-0.56f, 0.6f, 0.3f}, {0.56f, 0.6f, 0.3f}, {-0.23f, 0.98f, 0.42f}, {0.23f, 0.98f, 0.42f}});
}

MortarModel BuildMortar() {
    constexpr float Length = 1.15f;
    MeshKit base = Turntable(1.02f, Iron, Stone);
    base.Slab({0.4f, 0.3f, 0.4f}, Gold, 0).Turn(0, 45, 0).At(0.68f, 0.15f, 0.68f).Around(4);
    MeshKit cradle;
    cradle.Extrude({{-0.62f, 0}, {0.62f, 0}, {0.25f, 0.8f}, {-0.25f, 0.8f}}, 0.2f, Iron).Turn(0, 90, 0)
              .At(0.74f, 0.24f, -0.1f).MirrorX()
          .Cylinder(0.18f, 1.86f, Gold, 8, 0).Turn(0, 0, 90).At(0, 0.78f, -0.1f);
    MeshKit tube;
    // Built around the trunnions at y = 0, so the tube can be tilted about its own origin. The
    // fourth profile is the inner wall, going down to a glowing disc that is slightly wider than
    // the wall there.
    tube.Lathe({{0, -0.55f}, {0.45f, -0.42f}, {0.68f, -0.05f}, {0.68f, 0.3f}, {0.58f, 0.85f}}, Olive, 12)
        .Lathe({{0.68f, 0.2f}, {0.73f, 0.3f}, {0.65f, 0.42f}}, Gold, 12)
        .Lathe({{0.58f, 0.85f}, {0.76f, 0.92f}, {0.74f, Length}, {0.52f, Length}}, Gold, 12)
        .Lathe({{0.52f, Length}, {0.42f, 0.8f}}, Bore.Shaded(2), 12)
        .Disc(0.46f, Bore, 12).RadialGradient(Copper.Shaded(0.7f)).At(0, 0.82f, 0).Glow();
    // The trunnions are where the cradle's gold axle lies; move both together.
    return {base.Build(), cradle.Build(), tube.Build(), {0, 0.78f, -0.1f}, 24, Length};
}

TeslaModel BuildTesla() {
    MeshKit coil = Turntable(0.95f, Iron, Stone);
    coil.Lathe({{0.66f, 0.24f}, {0.56f, 0.62f}, {0.26f, 0.8f}}, Cobalt, 8).Flat()
        .Cone(0.13f, 0.04f, 0.7f, Gold, 5).Turn(0, 0, -14).At(0.74f, 0.56f, 0).Around(4)
        .Lathe({{0.24f, 0.75f}, {0.16f, 2.3f}}, Spark.Shaded(0.8f), 6).Glow(0.7f)
        .Torus(0.48f, 0.13f, Copper, 10, 4).At(0, 1.05f, 0)
        .Torus(0.39f, 0.12f, Copper, 10, 4).At(0, 1.5f, 0)
        .Torus(0.3f, 0.11f, Copper, 10, 4).At(0, 1.92f, 0);
    MeshKit orb;
    orb.Sphere(0.38f, White, 8).Gradient(Spark.Shaded(0.85f)).Glow(0.9f)
       .Cone(0.09f, 0, 0.42f, Steel, 4).Turn(0, 0, -60).At(0.46f, 0.02f, 0).Around(3);
    return {coil.Build(), orb.Build(), {0, 2.6f, 0}};
}
// clang-format on

}  // namespace

const CannonModel& CannonModelOf(int level) {
    // In order of level, from 1 to 4; other levels throw std::out_of_range. The field gun is not
    // wrapped and casts its own shape.
    static const std::array models{FieldGun(), WithPlainShadow(TwinTurret(), 0.72f, 1.08f),
                                   WithPlainShadow(TripleTurret(), 0.7f, 1.2f),
                                   WithPlainShadow(RoyalBattery(), 0.8f, 1.38f)};
    return models.at(level - 1);
}

const MortarModel& GetMortarModel() {
    static const MortarModel model = BuildMortar();
    return model;
}

const TeslaModel& GetTeslaModel() {
    static const TeslaModel model = BuildTesla();
    return model;
}

Color BulletColor(BulletType type) {
    // Indexed by the value of BulletType, as are the meshes below, so a new type needs an entry at
    // the same place in both.
    constexpr std::array Colors{Color::Hex(0xfff0c0), Color::Hex(0xff7a1c), Color::Hex(0x86e4ff), Color::Hex(0x9be82c)};
    return Colors.at(static_cast<int>(type));
}

MeshPtr BulletMesh(BulletType type) {
    static const std::array meshes{
        MeshKit().Sphere(0.19f, Iron, 6).Gradient(Bore).Build(),
        MeshKit().Sphere(0.23f, Gold, 6).Gradient(BulletColor(BulletType::fire)).Glow().Build(),
        MeshKit()
            .Lathe({{0, -0.3f}, {0.22f, 0}, {0, 0.3f}}, BulletColor(BulletType::freeze), 4)
            .Flat()
            .Glow(0.5f)
            .Build(),
        MeshKit().Sphere(0.23f, BulletColor(BulletType::poison), 6).Gradient(Olive).Glow(0.5f).Build(),
    };
    return meshes.at(static_cast<int>(type));
}

MeshPtr ShellMesh() {
    static const MeshPtr mesh = MeshKit()
                                    .Sphere(0.46f, Iron, 10)
                                    .Gradient(Bore)
                                    .Torus(0.44f, 0.07f, Copper, 10, 3)
                                    .Glow(0.8f)
                                    .Cylinder(0.14f, 0.2f, Gold, 6, 0)
                                    .At(0, 0.5f, 0)
                                    .Build();
    return mesh;
}

// The two rings meet at 0.99, so the dark one continues the white without a gap and ends just past
// the true radius.
MeshPtr RangeOutlineMesh() {
    // The dark edge shows it on snow and sand.
    static const MeshPtr mesh =
        MeshKit().Ring(0.968f, 0.99f, White, 48).Ring(0.99f, 1.004f, Color::Hex(0x2b2350, 0.55f), 48).Build();
    return mesh;
}

MeshPtr RangeDashesMesh() {
    // 24 copies stand 15 degrees apart, about 0.24 along the circle, so dashes of 0.13 leave gaps
    // of 0.11.
    static const MeshPtr mesh = MeshKit().Quad({0.13f, 0.026f}, White).At(0, 0, 0.92f).Around(24).Build();
    return mesh;
}

MeshPtr RangeBandMesh() {
    // The ring's own colour is that of the rim and the gradient's that of the inner edge, so the
    // white fades out inwards.
    static const MeshPtr mesh = MeshKit().Ring(0.6f, 1, White, 48).RadialGradient(White.WithAlpha(0)).Build();
    return mesh;
}

MeshPtr RangeGlowMesh() {
    // The other way round from the band: clear at the rim and white in the middle.
    static const MeshPtr mesh = MeshKit().Disc(1, White.WithAlpha(0), 24).RadialGradient(White).Build();
    return mesh;
}

}  // namespace content
