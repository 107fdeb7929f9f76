/*
 * Defines the autumn look of the board: its colours, trees, pumpkins, strewn leaves, light and
 * drifting particles. Small functions model the meshes with MeshKit, and AutumnSkin gathers them
 * with the colours into one Skin. The shades for the foliage are shared by trees, ground, river
 * glints and particles, so changing one of them shifts several parts of the scene.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Land = Color::Hex(0xa89a3c);
// The first colour is the top and the second the foot, as the uses of top and foot below rely on.
constexpr Shades Amber{Color::Hex(0xffa02e), Color::Hex(0xcf5420)};
constexpr Shades Russet{Color::Hex(0xe85a38), Color::Hex(0x962838)};
constexpr Shades Gold{Color::Hex(0xffdc4a), Color::Hex(0xdc9420)};
constexpr Color Bark = Color::Hex(0x6e4228);

// Takes no arguments because AutumnSkin names it as a template argument of Cached. That is why
// each maple is its own function with its colours fixed inside.
MeshPtr AmberMaple() {
    return RoundTree(Amber, Bark);
}

MeshPtr RedMaple() {
    return RoundTree(Russet, Bark);
}

MeshPtr Poplar() {
    MeshKit kit;
    kit.Cone(0.26f, 0.2f, 1.4f, Color::Hex(0xf2ead8), 5).At(0, 0.7f, 0);
    // Pairs of radius and height, turned around the trunk's axis. The last radius is 0, which
    // closes the crown to a point at 4.8.
    kit.Lathe({{0.3f, 1.1f}, {1.05f, 1.9f}, {1.05f, 3}, {0.6f, 4.1f}, {0, 4.8f}}, Gold.top, 7);
    kit.Rough(0.1f, 4).Gradient(Gold.foot);
    // The shadow comes from a simpler shape with five sides instead of seven. It is narrower than
    // the crown, 0.85 against 1.05, and ends at 4.5 instead of 4.8.
    return kit.Build()->WithShadowOf(
        MeshKit().Lathe({{0.1f, 0}, {0.15f, 1.2f}, {0.85f, 2.4f}, {0, 4.5f}}, White, 5).Build());
}

// Returns the kit and not a finished mesh, so that callers can add leaves to it or scale it as a
// part of something larger.
MeshKit Pumpkin(int ribs) {
    MeshKit kit;
    kit.Ellipsoid({0.36f, 0.46f, 0.42f}, Color::Hex(0xff9424), 6).Gradient(Color::Hex(0xd8561a));
    // A single rib is pushed 0.28 off the axis and then repeated around it; the patch uses five,
    // the larger prize pumpkin seven.
    kit.At(0, 0.42f, 0.28f).Around(ribs);
    kit.Cone(0.11f, 0.06f, 0.36f, Color::Hex(0x4c7a2c), 4).Turn(12, 0, 0).At(0, 0.92f, 0);
    return kit;
}

MeshPtr PumpkinPatch() {
    MeshKit kit = Pumpkin(5);
    kit.Disc(0.32f, Color::Hex(0x4c7a2c), 5).At(0, 0.14f, 0.78f).Around(3);
    return WithMoundShadow(kit, 0.58f, 0.7f);
}

MeshPtr PrizePumpkin() {
    MeshKit kit;
    kit.Cone(1, 0.88f, 0.16f, Color::Hex(0x7a5a34), 8).Turn(0, 22, 0).At(0, 0.12f, 0);
    // Enlarged to 1.3 and lifted by 0.12, so that it rests on the wooden base instead of sinking
    // through it.
    kit.Add(Pumpkin(7)).Scale(1.3f).At(0, 0.12f, 0);
    return kit.Build();
}

MeshPtr MapleStump() {
    // The toadstool is shrunk to 0.6 and set 0.82 to one side, at the foot of the stump.
    return Stump(Bark, Color::Hex(0xe8b878)).Add(Toadstool(Gold.foot)).Scale(0.6f).At(0, 0.15f, -0.82f).Build();
}

MeshKit FallenLeaves(Color color) {
    MeshKit leaf;
    leaf.Polygon({{0, -0.3f}, {0.18f, -0.04f}, {0, 0.34f}, {-0.18f, -0.04f}}, color);
    // The same leaf twice, the second smaller, turned by 70 degrees and moved aside. Its lift of
    // 0.005 keeps the two from lying in one plane, where they would flicker if they overlapped.
    return MeshKit().Add(leaf).Add(leaf).Scale(0.8f).Turn(0, 70, 0).At(0.55f, 0.005f, 0.25f);
}

MeshPtr GroundCover() {
    // 36 tufts of grass against 50 + 34 + 34 = 118 pairs of leaves, so leaves dominate the ground.
    return Strewing()
        .Add(36, Tuft(Land.Shaded(0.8f)), 0)
        .Add(50, FallenLeaves(Amber.top))
        .Add(34, FallenLeaves(Gold.top))
        .Add(34, FallenLeaves(Color::Hex(0xc4502c)))
        .Build();
}

}  // namespace

Skin AutumnSkin() {
    // The light's direction is about one unit long and points downwards. The particles borrow the
    // flame shape, but in leaf colours and tumbling; at a rate of 7 and a lifetime of 6 about 42
    // are in the air together.
    return {
        .name = "Autumn",
        .tileLight = Color::Hex(0xeae49c),
        .tileDark = Color::Hex(0xdad684),
        .grout = Color::Hex(0x9c9c4c),
        .rim = Color::Hex(0xa86c40),
        .rimAccent = Amber.top,
        .apron = Color::Hex(0x7d5f36),
        .glade = Color::Hex(0xd0b850),
        .land = Land,
        .laterDoor = Color::Hex(0xeceaf0),
        .river = {.bank = Color::Hex(0x7d5f36),
                  .shallows = Color::Hex(0x84d0cc),
                  .depths = Color::Hex(0x48a0c4),
                  .stones = Color::Hex(0xb4aca4),
                  .glints = Gold.top},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<AmberMaple>, 2.5f, 1.8f, true},
                  {Cached<RedMaple>, 2, 1.8f, true},
                  {Cached<Poplar>, 2.5f, 1.2f, true},
                  {Cached<PumpkinPatch>, 1.5f, 1}},
        .propDensity = 0.95f,
        .obstacles = {Cached<PrizePumpkin>, Cached<MapleStump>},
        .daylight = {.color = Color::Hex(0xffdca0),
                     .intensity = 1.15f,
                     .sky = Color::Hex(0xc4c0e4),
                     .direction = {0.64f, -0.70f, 0.32f}},
        .air = {.rate = 7,
                .lifetime = 6,
                .speed = {0.1f, 0.4f},
                .drift = {1.3f, -0.7f, -0.4f},
                .shape = ParticleShape::Flame,
                .facing = ParticleFacing::Tumble,
                .size = {0.4f, 0.6f},
                .spin = {80, 200},
                .palette = {Amber.top, Gold.top, Amber.foot},
                .alphaOverLife = FadeInAndOut(1)},
    };
}

}  // namespace content
