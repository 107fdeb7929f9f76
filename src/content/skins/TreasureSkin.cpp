/*
 * Builds the treasure look: a palette, some mesh builders and the one Skin value that ties them
 * together. Small pieces returned as MeshKit, such as coins, gems and the plinth, are nested into
 * larger models with Add, and the functions that return MeshPtr give the finished models.
 * TreasureSkin hands those over as Cached template arguments next to the plain colours and numbers
 * for tiles, river, light and air.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Land = Color::Hex(0x5638a4);
constexpr Shades Gold{Color::Hex(0xffdc4a), Color::Hex(0xe08e18)};
constexpr Shades Emerald{Color::Hex(0x8cffd8), Color::Hex(0x14a89c)};
constexpr Shades Amethyst{Color::Hex(0xffb0f4), Color::Hex(0xb03cdc)};
constexpr Color Ruby = Color::Hex(0xff4a78);

// Profile points are radius, then height: 0.3 wide at the ground, 0.17 at height 0.13, then
// straight in to the axis at that same height, which gives the gem a flat top.
MeshKit Gem(Color color) {
    MeshKit kit;
    kit.Lathe({{0.3f, 0}, {0.17f, 0.13f}, {0, 0.13f}}, color, 5).Flat().Glow(0.3f);
    return kit;
}

MeshKit Coin() {
    MeshKit kit;
    kit.Disc(0.26f, Gold.top, 7).RadialGradient(Gold.foot).Glow(0.3f);
    return kit;
}

// The profile is a straight tube that stops at the rim, and a coin closes it. The coin's radius of
// 0.26 times 1.23 is 0.32, the tube's own radius, so change these numbers together.
MeshKit CoinStack(float height) {
    MeshKit kit;
    kit.Lathe({{0.32f, 0}, {0.32f, height}}, Gold.top, 7).Flat().Gradient(Gold.foot);
    kit.Add(Coin()).Scale(1.23f).At(0, height, 0);
    return kit;
}

MeshPtr Hoard() {
    MeshKit kit;
    kit.Lathe({{1.5f, -0.05f}, {0.9f, 0.4f}, {0, 0.6f}}, Gold.top, 7).Rough(0.08f, 3).Gradient(Gold.foot).Glow(0.15f);
    // Each point gives a stack's place in x and z and its height in y. The stacks start at height
    // 0, so their feet are buried in the mound, and the scale leaves y at 1 so that a top of 2
    // stays at 2.
    for (const Vec3& top : {Vec3(0, 2, 0.3f), Vec3(0.75f, 1.4f, -0.1f), Vec3(-0.72f, 1.15f, 0)}) {
        kit.Add(CoinStack(top.y)).Scale(1.3f, 1, 1.3f).At(top.x, 0, top.z);
    }
    kit.Add(Gem(Ruby)).Scale(1.5f).Turn(-25, 0, 0).At(0, 0.48f, -0.75f);
    return WithMoundShadow(kit, 0.38f, 1.9f, {0, 0, 0.3f});
}

/// Its lid stands open, away from the player.
MeshKit Chest() {
    const Color wood = Color::Hex(0xb4562c);
    // The lid is a kit of its own so that its two boxes tip over as one part.
    MeshKit lid;
    // The second box is narrower but 0.02 thicker, so it shows on the lid's broad faces as a
    // lining instead of vanishing inside the wood.
    lid.Box({1.6f, 0.3f, 1.1f}, wood, 0).Box({1.3f, 0.32f, 0.8f}, Color::Hex(0x8c1c44), 0);
    MeshKit kit;
    kit.Slab({1.6f, 0.8f, 1.1f}, wood, 0).Gradient(wood.Shaded(0.65f)).At(0, 0.4f, 0);
    // The band is slightly taller and deeper than the chest, 0.84 against 0.8 and 1.16 against
    // 1.1, so its faces don't coincide with the wood. Centred at 0.42, it still ends at the
    // ground.
    kit.Slab({0.2f, 0.84f, 1.16f}, Gold.top, 0).At(0.72f, 0.42f, 0).MirrorX();
    kit.Slab({0.3f, 0.36f, 0.1f}, Gold.top, 0).At(0, 0.56f, -0.57f);
    // Scaled, the dome is 0.63 by 0.48 in half-width and half-depth, which keeps it inside the
    // chest's 0.8 by 0.55.
    kit.Dome(0.6f, Gold.top, 6).Rough(0.05f, 1).Gradient(Gold.foot).Glow(0.4f).Scale(1.05f, 0.6f, 0.8f).At(0, 0.8f, 0);
    kit.Add(Gem(Emerald.top)).At(0.15f, 1.1f, -0.1f);
    // A turn of 100 degrees takes the lid just past upright, behind the chest's back face at z
    // 0.55.
    kit.Add(lid).Turn(100, 0, 0).At(0, 1.3f, 0.62f);
    return kit;
}

MeshPtr OpenChest() {
    return WithMoundShadow(Chest(), 0.55f, 0.78f);
}

MeshPtr Emeralds() {
    return WithMoundShadow(MeshKit().Add(Crystals(Emerald, 0.35f)).Scale(1.5f), 0.45f, 2.6f);
}

MeshPtr Amethysts() {
    return WithMoundShadow(MeshKit().Add(Crystals(Amethyst, 0.35f)).Scale(1.15f), 0.34f, 2);
}

// The slab is 0.3 high around 0.2, so its top lies at 0.35. Savings and Jewel both build on that
// height and must follow if it moves.
MeshKit Plinth() {
    MeshKit kit;
    kit.Slab({1.8f, 0.3f, 1.8f}, Color::Hex(0x8462d0), 0.08f).At(0, 0.2f, 0);
    return kit;
}

MeshPtr Savings() {
    MeshKit kit = Plinth();
    // Here y is the stack's height above the plinth: the tallest ends at 0.35 + 1.3 = 1.65.
    for (const Vec3& top :
         {Vec3(-0.38f, 1.3f, 0.38f), Vec3(0.4f, 0.9f, 0.34f), Vec3(0.36f, 0.4f, -0.4f), Vec3(-0.4f, 0.65f, -0.38f)}) {
        kit.Add(CoinStack(top.y)).Scale(1.2f, 1, 1.2f).At(top.x, 0.35f, top.z);
    }
    return kit.Build();
}

MeshPtr Jewel() {
    MeshKit kit = Plinth();
    // The stand spans 0.35 to 0.65. The jewel's lowest point is at 0.6, so it sinks into the stand
    // by 0.05 and no gap shows.
    kit.Cone(0.6f, 0.4f, 0.3f, Gold.top, 6).Flat().Gradient(Gold.foot).At(0, 0.5f, 0);
    kit.Lathe({{0.2f, 0.6f}, {0.8f, 1.2f}, {0.45f, 1.55f}, {0, 1.55f}}, Emerald.top, 6).Flat().Gradient(Emerald.foot);
    return kit.Build();
}

MeshPtr GroundCover() {
    return Strewing()
        .Add(14, Ripple(3, Color::Hex(0x482c94)))
        .Add(60, Coin())
        .Add(7, Gem(Ruby))
        .Add(7, Gem(Emerald.top))
        .Build();
}

}  // namespace

// Named fields must keep the order in which their structs declare them, and a field left out keeps
// its default. The chest's row in props names its fields so that it can set maxTurn without
// spelling out the rest.
Skin TreasureSkin() {
    return {
        .name = "Treasure",
        .tileLight = Color::Hex(0xf6ecff),
        .tileDark = Color::Hex(0xe0d0f6),
        .grout = Color::Hex(0xd8a838),
        .rim = Color::Hex(0xffc834),
        .rimAccent = Ruby,
        .apron = Color::Hex(0x3c2480),
        .glade = Color::Hex(0x9060d8),
        .land = Land,
        .laterDoor = Color::Hex(0xdcdce8),
        .river = {.bank = Color::Hex(0x3c2480),
                  .shallows = Color::Hex(0x38a8dc),
                  .depths = Color::Hex(0x50e4e4),
                  .stones = Gold.top,
                  .flow = 0.7f,
                  .glow = 0.5f},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<Hoard>, 3, 1.6f},
                  {Cached<Emeralds>, 1.5f, 1.4f, true},
                  {Cached<Amethysts>, 2, 1.1f},
                  {.model = Cached<OpenChest>, .share = 1.5f, .radius = 1.2f, .maxTurn = 35}},
        .propDensity = 0.85f,
        .obstacles = {Cached<Savings>, Cached<Jewel>},
        .daylight = {.sky = Color::Hex(0xc8c4f4), .ground = Color::Hex(0xc8a4b8)},
        .air = {.rate = 14,
                .lifetime = 2.2f,
                .drift = {0, 0.4f, 0},
                .shape = ParticleShape::Sparkle,
                .size = {0.4f, 0.9f},
                .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}},
                .spin = {-40, 40},
                .palette = {White, Gold.top},
                .additive = 0.4f},
    };
}

}  // namespace content
