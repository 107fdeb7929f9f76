/*
 * Builds a snowy world's models, many of them a dark shape with a white cap laid over it, and
 * returns them with their colours, light and air as one Skin value. The obstacles extend the
 * shared Boulder and Crystals before calling Build(), while the props also get a plain shadow.
 * Cached puts off the building until a model is first asked for.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Land = Color::Hex(0xdde9fa);
constexpr Shades Snow{White, Color::Hex(0xd2e2fa)};
constexpr Shades Needle{Color::Hex(0x2f9484), Color::Hex(0x1b5f68)};
constexpr Shades Ice{Color::Hex(0xb4f0ff), Color::Hex(0x3f94e8)};
constexpr Shades Slate{Color::Hex(0x8c9abc), Color::Hex(0x525d84)};
constexpr Color Coal = Color::Hex(0x2b2a45);

MeshPtr SnowyFir() {
    MeshKit kit;
    kit.Cone(0.34f, 0.28f, 1, Color::Hex(0x6e4a38), 4).At(0, 0.5f, 0);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.65f - 0.42f * tier;
        const float foot = 0.7f + 1.15f * tier;
        kit.Lathe({{radius, 0}, {radius * 0.7f, 0.6f}}, Needle.top, 7).Flat().Gradient(Needle.foot);
        kit.Turn(0, 25.0f * tier, 0).At(0, foot, 0);
        // At height 0.5 the needles have narrowed to 0.75 of the radius, so snow starting at 0.78
        // just overhangs them. Its tip, at 1.75, reaches 0.6 into the next tier, which starts 1.15
        // higher. Both pieces need the same turn and foot to stay aligned.
        kit.Lathe({{radius * 0.78f, 0.5f}, {0, 1.75f}}, Snow.top, 7).Flat().Gradient(Snow.foot);
        kit.Turn(0, 25.0f * tier, 0).At(0, foot, 0);
    }
    return kit.Build()->WithShadowOf(MeshKit().Cone(1.15f, 0, 3.4f, White, 5).At(0, 2.45f, 0).Build());
}

MeshPtr IceCrystals() {
    // The shadow cone fits inside the large crystal, so the three leaning ones add nothing to it.
    return WithMoundShadow(Crystals(Ice, 0.3f), 0.3f, 1.7f);
}

MeshPtr SnowyStones() {
    MeshKit kit;
    kit.Ellipsoid({0.9f, 0.7f, 0.8f}, Slate.top, 7).Rough(0.08f, 5).Gradient(Slate.foot).At(0, 0.3f, 0);
    // At this height the stone's cross-section is about 0.72 by 0.64, which the cap's foot of 0.7
    // by 0.63 nearly matches. Resize the stone and the cap must be fitted again.
    kit.Dome(0.7f, Snow.top, 7).Rough(0.04f, 2).Scale(1, 0.6f, 0.9f).At(0, 0.72f, 0);
    kit.Sphere(0.4f, Slate.top, 5).Rough(0.06f, 3).Gradient(Slate.foot).At(0.85f, 0.15f, -0.45f);
    return WithMoundShadow(kit, 0.72f, 0.9f);
}

MeshPtr Snowman() {
    MeshKit kit;
    kit.Sphere(0.8f, Snow.top, 7).Gradient(Snow.foot).At(0, 0.6f, 0);
    kit.Sphere(0.55f, Snow.top, 7).Gradient(Snow.foot).At(0, 1.7f, 0);
    // The scarf covers 1.19 to 1.41, where the two balls overlap.
    kit.Cone(0.62f, 0.45f, 0.22f, Color::Hex(0xf4504c), 6).At(0, 1.3f, 0);
    kit.Cone(0.11f, 0, 0.6f, Color::Hex(0xff8a26), 4).Turn(-80, 0, 0).At(0, 1.75f, -0.75f);
    // The eye's centre is about 0.56 from the middle of the head, just outside its radius of 0.55,
    // so it isn't swallowed. MirrorX supplies the other eye.
    kit.Disc(0.08f, Coal, 5).Turn(-60, 0, 0).At(0.19f, 1.96f, -0.46f).MirrorX();
    kit.Cone(0.4f, 0.27f, 0.5f, Color::Hex(0x3f6fd8), 6).Turn(18, 0, 0).At(0, 2.35f, 0.15f);
    kit.Rod({0.6f, 1, 0}, {1.3f, 1.6f, 0}, 0.06f, Color::Hex(0x6e4a38), 3).MirrorX();
    return WithMoundShadow(kit, 0.6f, 2);
}

MeshPtr Rock() {
    MeshKit kit = Boulder(Slate, Snow.top);
    // The cap shares the x and z of Boulder's largest stone and tops out at about 1.65, over the
    // stone's 1.55.
    kit.Dome(0.62f, Snow.top).Rough(0.04f, 2).Scale(1, 0.7f, 1).At(-0.05f, 1.22f, 0.05f);
    return kit.Build();
}

MeshPtr IceSpire() {
    MeshKit kit;
    kit.Cone(1, 0.8f, 0.24f, Snow.top, 8).Turn(0, 22, 0).At(0, 0.16f, 0);
    kit.Add(Crystals({Color::Hex(0x7fd8ff), Color::Hex(0x2f62d8)}, 0.2f)).Scale(1.1f, 0.85f, 1.1f).At(0, 0.2f, 0);
    return kit.Build();
}

MeshKit Tracks() {
    MeshKit kit;
    for (int step = 0; step < 7; ++step) {
        kit.Disc(0.12f, Color::Hex(0xb9cdee), 5).Scale(1.4f, 1, 1);
        // The remainder moves every other print 0.3 sideways, and the square bends the trail: z
        // runs 0, 0.33, 0.12, 0.57 and so on. Prints lie 0.55 apart along x and are 0.34 long at
        // most, so they can share a height without overlapping.
        kit.At(0.55f * step - 1.6f, 0, 0.3f * (step % 2) + 0.03f * step * step);
    }
    return kit;
}

MeshPtr GroundCover() {
    // Later pieces lie higher, so the tracks cross over the ripples. The tufts take no turn, which
    // keeps their raised tips facing one way.
    return Strewing()
        .Add(20, Ripple(3.4f, Color::Hex(0xc9daf5)), 15)
        .Add(20, Ripple(2.6f, White), 15)
        .Add(4, Tracks())
        .Add(14, Tuft(Color::Hex(0x8fa6c0)), 0)
        .Add(8, Pebble(Slate.top))
        .Build();
}

}  // namespace

Skin SnowSkin() {
    // A river flow of 0 leaves the glints without drift, as on ice. The snowman names its fields
    // to skip `isTall` and limits its turn to 30 degrees, so that its face stays towards the
    // camera's side. Firs hold 7 of the 10.4 shares, about two draws in three.
    return {
        .name = "Snow",
        .tileLight = Color::Hex(0xbfe3f7),
        .tileDark = Color::Hex(0xa8d4f0),
        .grout = Color::Hex(0x7fb0dc),
        .rim = Color::Hex(0x8196c8),
        .rimAccent = White,
        .apron = Color::Hex(0xb9cbea),
        .glade = Color::Hex(0xf6faff),
        .land = Land,
        .laterDoor = Color::Hex(0xaab4cc),
        .river = {.bank = White,
                  .shallows = Color::Hex(0xb4e8fa),
                  .depths = Color::Hex(0x74c0f0),
                  .stones = Slate.top,
                  .flow = 0},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<SnowyFir>, 7, 1.5f, true},
                  {Cached<IceCrystals>, 1.3f, 1},
                  {Cached<SnowyStones>, 1.5f, 1},
                  {.model = Cached<Snowman>, .share = 0.6f, .radius = 1.2f, .maxTurn = 30}},
        .obstacles = {Cached<Rock>, Cached<IceSpire>},
        .daylight = {.color = Color::Hex(0xffe6b4),
                     .sky = Color::Hex(0xb8ccf8),
                     .ground = Color::Hex(0xb4c0dc),
                     .direction = {0.58f, -0.75f, 0.32f}},
        .air = {.rate = 26,
                .lifetime = 5,
                .speed = {0.1f, 0.4f},
                .drift = {0.6f, -1.2f, -0.5f},
                .shape = ParticleShape::Disc,
                .size = {0.12f, 0.3f},
                .alphaOverLife = FadeInAndOut(0.95f)},
    };
}

}  // namespace content
