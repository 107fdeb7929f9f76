/*
 * Builds a meadow world's models from MeshKit shapes and the shared pieces of SkinKit, and returns
 * them with their colours and air as one Skin value. The trees, bushes and stones get a simpler
 * shadow mesh than the one on view, and the two obstacles are built without one. Meshes are made
 * on the first call through Cached, not when MeadowSkin() runs.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Land = Color::Hex(0x5fb04a);
constexpr Shades Leaf{Color::Hex(0x6fd04c), Color::Hex(0x2f8f45)};
constexpr Shades Needle{Color::Hex(0x35a866), Color::Hex(0x1c7351)};
constexpr Shades Stone{Color::Hex(0xc3c8d4), Color::Hex(0x7b8299)};
constexpr Color Bark = Color::Hex(0x8d5a36);
constexpr Color Fruit = Color::Hex(0xf4504c);
constexpr Color Cream = Color::Hex(0xfff6e4);

MeshPtr Oak() {
    return RoundTree(Leaf, Bark);
}

MeshPtr Fir() {
    MeshKit kit;
    kit.Cone(0.34f, 0.28f, 1, Bark, 5).At(0, 0.5f, 0);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers span 0.7 to 2.7, 1.825 to 3.675 and 2.95 to 4.65, so each foot hides the tip
        // below it. With 7 sides of about 51 degrees, the 25 degree turn sets the corners of one
        // tier over the flats of the last.
        kit.Cone(1.6f - 0.38f * tier, 0, 2 - 0.15f * tier, Needle.top.Shaded(1 + 0.1f * tier), 7).Flat();
        kit.Gradient(Needle.foot.Shaded(1 + 0.14f * tier)).Turn(0, 25.0f * tier, 0).At(0, 1.7f + 1.05f * tier, 0);
    }
    return kit.Build()->WithShadowOf(MeshKit().Cone(1.15f, 0, 3.4f, White, 5).At(0, 2.45f, 0).Build());
}

MeshPtr BerryBush() {
    MeshKit kit;
    kit.Ellipsoid({0.8f, 0.7f, 0.8f}, Leaf.top).Rough(0.07f, 3).Gradient(Leaf.foot).At(0, 0.45f, 0);
    kit.Sphere(0.52f, Leaf.top, 6).Rough(0.05f, 4).Gradient(Leaf.foot).At(0.68f, 0.28f, 0.1f).Around(2);
    // Each berry's centre lies just inside the main ellipsoid, so the berry pokes out of the
    // leaves and doesn't float.
    kit.Sphere(0.14f, Fruit, 4).At(0.3f, 0.98f, 0.34f).Around(3);
    return WithMoundShadow(kit, 0.68f, 0.9f);
}

MeshPtr StonesAndToadstools() {
    MeshKit kit;
    kit.Ellipsoid({0.7f, 0.55f, 0.6f}, Stone.top, 6).Rough(0.1f, 5).Gradient(Stone.foot).At(-0.3f, 0.25f, 0.2f);
    kit.Add(Toadstool(Fruit)).At(0.6f, 0, -0.3f);
    kit.Add(Toadstool(Fruit)).Scale(0.65f).At(0.05f, 0, -0.7f);
    // The shadow's foot has the stone's x and z, which keeps the cone inside the stone. Move one
    // and the other must move with it.
    return WithMoundShadow(kit, 0.5f, 0.6f, {-0.3f, 0, 0.2f});
}

MeshPtr Rock() {
    return Boulder(Stone, Color::Hex(0x8a7a58)).Build();
}

MeshPtr OakStump() {
    // Scale and At act on the toadstool, the piece added last, so the stump still fills its cell.
    // At 0.82 from the middle the stem is half sunk into the flared bark.
    return Stump(Bark, Color::Hex(0xf0c98a)).Add(Toadstool(Fruit)).Scale(0.6f).At(0, 0.15f, -0.82f).Build();
}

MeshKit Flowers(Color petals) {
    MeshKit flower;
    flower.Disc(0.12f, petals, 4).At(0.14f, 0.1f, 0).Around(5);
    // The yellow disc lies 0.02 above the petals. After the 0.8 below and Strewing's smallest
    // scale of 0.7 about 0.011 is left, enough to keep the two apart.
    flower.Disc(0.09f, Color::Hex(0xffb52e), 4).At(0, 0.12f, 0);
    return MeshKit().Add(flower).At(0.45f, 0, 0).Add(flower).Scale(0.8f).At(-0.3f, 0, 0.2f);
}

MeshPtr GroundCover() {
    return Strewing()
        .Add(50, Tuft(Land.Shaded(0.84f)), 0)
        .Add(25, Tuft(Color::Hex(0x8fd862)), 0)
        .Add(8, Flowers(Cream))
        .Add(4, Flowers(Color::Hex(0xffe35a)))
        .Add(4, Flowers(Color::Hex(0xffa3c8)))
        .Build();
}

}  // namespace

Skin MeadowSkin() {
    // Fields left out keep their defaults: `propDensity` stays 1, the river flows at 1 and
    // `daylight` is as its type sets it.
    return {
        .name = "Meadow",
        .tileLight = Color::Hex(0xaadd6e),
        .tileDark = Color::Hex(0x97d05e),
        .grout = Color::Hex(0x6fae48),
        .rim = Color::Hex(0xf2e2bd),
        .rimAccent = Color::Hex(0x4aa3e8),
        .apron = Color::Hex(0xd2b379),
        .glade = Color::Hex(0x80c956),
        .land = Land,
        .laterDoor = Color::Hex(0xf2f5f8),
        .river = {.bank = Color::Hex(0xd9c48a),
                  .shallows = Color::Hex(0x7fdcec),
                  .depths = Color::Hex(0x3fb0e8),
                  .stones = Stone.top},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<Oak>, 3, 1.8f, true},
                  {Cached<Fir>, 3, 1.5f, true},
                  {Cached<BerryBush>, 2, 1},
                  {Cached<StonesAndToadstools>, 1, 0.9f}},
        .obstacles = {Cached<Rock>, Cached<OakStump>},
        .air = {.rate = 4,
                .lifetime = 7,
                .speed = {0.1f, 0.3f},
                .drift = {0.7f, -0.15f, -0.2f},
                .shape = ParticleShape::Disc,
                .facing = ParticleFacing::Tumble,
                .size = {0.16f, 0.26f},
                .spin = {60, 160},
                .palette = {Cream, Color::Hex(0xffc9de)},
                .alphaOverLife = FadeInAndOut(0.85f)},
    };
}

}  // namespace content
