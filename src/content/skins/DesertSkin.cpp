/*
 * Builds a desert world's models from MeshKit shapes and hands them over, with its colours, light
 * and air, as one Skin value. DesertSkin() names the builders through Cached, so a mesh is made
 * when its ModelSource is first called and is reused from then on. Builders that return a MeshKit
 * are parts still to be placed by others, and those that return a MeshPtr are finished models.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Sand = Color::Hex(0xedb866);
constexpr Shades Cactus{Color::Hex(0x62c46a), Color::Hex(0x27825a)};
constexpr Shades Sandstone{Color::Hex(0xeb9560), Color::Hex(0xb25538)};
constexpr Color Bloom = Color::Hex(0xff6fae);
constexpr Color Turquoise = Color::Hex(0x2fc9c0);

// The outline runs from foot to tip as radius and height, so `height` must exceed `radius` or the
// shoulder drops below the foot. Limb(0.45, 3.5) has its shoulder at 3.05 and closes on the axis
// at 3.5.
MeshKit Limb(float radius, float height) {
    MeshKit kit;
    kit.Lathe({{radius * 0.9f, 0}, {radius, height - radius}, {radius * 0.65f, height - radius * 0.3f}, {0, height}},
              Cactus.top, 6);
    kit.Flat().Gradient(Cactus.foot);
    return kit;
}

MeshPtr Saguaro() {
    MeshKit kit = Limb(0.45f, 3.5f);
    MeshKit shadow;
    shadow.Rod({0, 0, 0}, {0, 3.2f, 0}, 0.36f, White, 4);
    for (const Vec3& elbow : {Vec3(0.95f, 1.2f, 0), Vec3(-0.95f, 1.7f, 0)}) {
        // The joint starts on the trunk's axis and ends 0.2 above the elbow, so both of its ends
        // are buried, in the trunk and in the arm added next.
        kit.Rod({0, elbow.y, 0}, elbow + Up * 0.2f, 0.24f, Cactus.foot, 4);
        kit.Add(Limb(0.3f, 1.4f)).At(elbow);
        shadow.Rod(elbow, elbow + Up * 1.2f, 0.22f, White, 3);
    }
    kit.Disc(0.17f, Bloom, 5).At(0, 3.52f, 0);
    return kit.Build()->WithShadowOf(shadow.Build());
}

MeshPtr Palm() {
    const Color frond = Color::Hex(0x58c24a);
    MeshKit half;
    half.Polygon({{0, 0}, {0.42f, 0.55f}, {0.42f, 1}, {0, 1}}, frond).Turn(-18, 0, 0);
    // This half starts where the first one ends: a length of 1 raised by 18 degrees reaches sin 18
    // = 0.309 up and cos 18 = 0.951 out. Change that angle or length and this offset must follow.
    half.Polygon({{0, 0}, {0.42f, 0}, {0, 1.15f}}, frond.Shaded(0.9f)).Turn(28, 0, 0).At(0, 0.309f, 0.951f);
    const MeshKit leaf = MeshKit().Add(half).Add(half).Scale(-1, 1, 1).Tint(White.Shaded(0.82f));
    const MeshKit crown = MeshKit().Add(MeshKit().Add(leaf).Around(6)).At(0.45f, 3.3f, 0);
    MeshKit trunk;
    trunk.Cone(0.34f, 0.2f, 3.4f, Color::Hex(0xb98250), 5).Flat().Gradient(Color::Hex(0x7d5030));
    // The cone is centred on its origin, so its middle is what gets placed. Leaning 8 degrees, its
    // half length of 1.7 puts the top near (0.46, 3.33), where the crown sits, and the foot near
    // the origin.
    trunk.Turn(0, 0, -8).At(0.22f, 1.65f, 0);
    return MeshKit().Add(trunk).Add(crown).Sphere(0.26f, Color::Hex(0x7d5030), 5).At(0.45f, 3.4f, 0).Build();
}

MeshPtr Butte() {
    MeshKit kit;
    for (int layer = 0; layer < 3; ++layer) {
        const float radius = 1.65f - 0.3f * layer;
        kit.Lathe({{radius, 0}, {radius * 0.86f, 0.8f}, {0, 0.85f}}, Sandstone.top.Shaded(0.92f + 0.07f * layer), 7);
        // Layers rise by 0.72 but are 0.8 high at the rim, so each sinks 0.08 into the one below
        // and no gap shows. The first starts at -0.1, in the ground.
        kit.Rough(0.09f, layer)
            .Gradient(Sandstone.foot)
            .Turn(0, 20.0f * layer, 0)
            .At(0.08f * layer, 0.72f * layer - 0.1f, 0);
    }
    return WithMoundShadow(kit, 1.35f, 2.1f);
}

MeshKit BarrelCactus() {
    MeshKit kit;
    kit.Ellipsoid({0.62f, 0.65f, 0.62f}, Cactus.top).Flat().Gradient(Cactus.foot).At(0, 0.5f, 0);
    kit.Disc(0.13f, Bloom, 4).Turn(-15, 0, 0).At(0, 1.2f, 0.14f).Around(5);
    kit.Disc(0.08f, Color::Hex(0xffe35a), 4).At(0, 1.24f, 0);
    return kit;
}

MeshPtr CactusPatch() {
    MeshKit kit = BarrelCactus();
    kit.Add(Limb(0.28f, 0.7f)).At(0.78f, 0, -0.2f);
    kit.Sphere(0.36f, Sandstone.top, 5).Rough(0.06f, 3).Gradient(Sandstone.foot).At(-0.6f, 0.12f, -0.45f);
    return WithMoundShadow(kit, 0.5f, 1);
}

// Other skins have a Rock and a GroundCover too. The unnamed namespace keeps them apart, and
// Cached holds a separate mesh for each function.
MeshPtr Rock() {
    return Boulder(Sandstone, Color::Hex(0xc4935a)).Build();
}

MeshPtr CactusInSand() {
    MeshKit kit;
    kit.Cone(1, 0.88f, 0.16f, Color::Hex(0xc4935a), 8).Turn(0, 22, 0).At(0, 0.12f, 0);
    kit.Add(BarrelCactus()).Scale(1.2f).At(0, 0.1f, 0);
    kit.Add(Limb(0.24f, 0.7f)).At(0.6f, 0.15f, 0.6f).Around(2);
    return kit.Build();
}

MeshPtr GroundCover() {
    return Strewing()
        .Add(26, Ripple(3.2f, Color::Hex(0xdfa557)), 12)
        .Add(22, Ripple(2.4f, Color::Hex(0xfad995)), 12)
        .Add(18, Tuft(Color::Hex(0xb08a3c)), 0)
        .Add(14, Pebble(Sandstone.top))
        .Build();
}

}  // namespace

Skin DesertSkin() {
    // Designated fields must keep the order in which Skin declares them. The props' shares add up
    // to 8.5, so a draw gives a saguaro with a chance of 3 / 8.5, about 35%.
    return {
        .name = "Desert",
        .tileLight = Color::Hex(0xfae8bc),
        .tileDark = Color::Hex(0xf0d7a0),
        .grout = Color::Hex(0xcfa468),
        .rim = Color::Hex(0xd9814f),
        .rimAccent = Turquoise,
        .apron = Color::Hex(0xc98f52),
        .glade = Color::Hex(0xf6cd82),
        .land = Sand,
        .laterDoor = Color::Hex(0xd5d9e4),
        .river = {.bank = Color::Hex(0x9cc257),
                  .shallows = Color::Hex(0x7fe8d4),
                  .depths = Color::Hex(0x25bfc4),
                  .stones = Sandstone.top,
                  .flow = 0.6f},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<Saguaro>, 3, 1.3f, true},
                  {Cached<Palm>, 2, 1.8f, true},
                  {Cached<Butte>, 1.5f, 1.7f, true},
                  {Cached<CactusPatch>, 2, 1}},
        .propDensity = 0.95f,
        .obstacles = {Cached<Rock>, Cached<CactusInSand>},
        .daylight = {.color = Color::Hex(0xffe8b8),
                     .sky = Color::Hex(0xc8c4e4),
                     .ground = Color::Hex(0xc8a890),
                     .direction = {0.45f, -0.85f, 0.26f}},
        .air = {.rate = 7,
                .lifetime = 4,
                .drift = {4, -0.1f, -0.4f},
                .size = {1.2f, 2.4f},
                .stretch = 0.08f,
                .startColor = Color::Hex(0xfff4d8),
                .alphaOverLife = FadeInAndOut(0.6f)},
    };
}

}  // namespace content
