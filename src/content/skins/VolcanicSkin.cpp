/*
 * Builds the volcanic look from dark basalt and glowing lava. Vent and Columns are shared shapes:
 * each serves once as scenery with a mound shadow and once, at a smaller scale, as an obstacle.
 * VolcanicSkin gathers the finished models through Cached and sets the colours, river, daylight
 * and drifting sparks around them.
 */
#include "content/skins/SkinKit.h"

namespace content {
namespace {

using namespace scenery;

constexpr Color Land = Color::Hex(0x3c3044);
constexpr Shades Basalt{Color::Hex(0x746888), Color::Hex(0x302840)};
constexpr Color Lava = Color::Hex(0xff6a1e);
constexpr Color Flame = Color::Hex(0xffd04a);

// The cone is modelled about one unit wide and high and stretched only at the end, so the lava and
// the trickles keep their place on it at any size.
MeshKit Vent(float radius, float height) {
    MeshKit kit;
    // The last two points form the crater: the rim is at radius 0.48 and height 1, and the inner
    // wall drops to 0.36 at 0.9.
    kit.Lathe({{1, -0.05f}, {0.66f, 0.5f}, {0.48f, 1}, {0.36f, 0.9f}}, Basalt.top, 8)
        .Rough(0.035f, 2)
        .Gradient(Basalt.foot);
    // At height 0.96 the inner wall is about 0.43 wide, so a disc of 0.42 fills the crater just
    // below its rim.
    kit.Disc(0.42f, Lava, 8).RadialGradient(Flame).Glow().At(0, 0.96f, 0);
    MeshKit trickle;
    trickle.Polygon({{-0.11f, 0}, {0.11f, 0}, {0.05f, 0.3f}, {0, 0.62f}, {-0.07f, 0.36f}}, Lava).Glow();
    // The trickle is drawn flat with its tip pointing outwards. The turn of 66 degrees lays it
    // down the upper slope, which falls at about 70 degrees, and Around repeats it about the axis.
    kit.Add(trickle).Turn(66, 0, 0).At(0, 1.02f, 0.5f).Around(3);
    // Adding the kit to a fresh one makes it a single part, so the scale reaches the cone, lava
    // and trickles together. For the volcano the lava ends up at 0.96 * 2.2, about 2.1 high.
    return MeshKit().Add(kit).Scale(radius, height, radius);
}

MeshPtr Volcano() {
    return WithMoundShadow(Vent(1.8f, 2.2f), 1.3f, 1.9f);
}

MeshKit Columns() {
    MeshKit kit;
    int column = 0;
    for (const Vec3& top :
         {Vec3(0, 2.4f, 0.3f), Vec3(0.68f, 1.6f, -0.1f), Vec3(-0.66f, 1.2f, 0), Vec3(0, 0.7f, -0.5f)}) {
        // The shade falls with the position in the list: 1.1, 1.03, 0.96, then 0.89. Reordering
        // the columns therefore recolours them.
        kit.Lathe({{0.45f, 0}, {0.44f, top.y}, {0, top.y + 0.04f}}, Basalt.top.Shaded(1.1f - 0.07f * column++), 6);
        // These calls act on the column just added, so they must stay inside the loop.
        kit.Flat().Gradient(Basalt.foot).At(top.x, 0, top.z);
    }
    return kit;
}

MeshPtr BasaltColumns() {
    return WithMoundShadow(Columns(), 0.36f, 2.3f, {0, 0, 0.3f});
}

MeshPtr BurntTree() {
    const Color charcoal = Color::Hex(0x241c2c);
    MeshKit kit;
    kit.Cone(0.4f, 0, 3.6f, charcoal, 5).Flat().Gradient(Color::Hex(0x8c3424)).At(0, 1.8f, 0);
    for (int branch = 0; branch < 3; ++branch) {
        // The branches point to 0, 125 and 250 degrees, and their elbows rise from 1.6 through
        // 2.05 to 2.5.
        const Vec3 out = Euler(0, 125.0f * branch, 0) * Forward;
        const Vec3 elbow = out * 0.85f + Up * (1.6f + 0.45f * branch);
        // The rod leaves the trunk's axis half a unit below the elbow, so each branch slopes
        // upwards.
        kit.Rod(Up * (elbow.y - 0.5f), elbow, 0.12f, charcoal, 3);
        // The tip is 0.9 long and centred 0.4 above the elbow, so it starts 0.05 below the joint
        // and covers it.
        kit.Cone(0.13f, 0, 0.9f, Lava, 3).Gradient(charcoal).Glow(0.6f).At(elbow + Up * 0.4f);
    }
    return kit.Build();
}

MeshPtr Embers() {
    return WithMoundShadow(MeshKit().Add(Crystals({Flame, Color::Hex(0xd8341c)}, 0.6f)).Scale(0.8f), 0.24f, 1.3f);
}

MeshPtr SmallVent() {
    return MeshKit().Add(Vent(1, 1.2f)).At(0, 0.1f, 0).Build();
}

MeshPtr ShortColumns() {
    MeshKit kit;
    // The base spans 0.04 to 0.2, and the columns start at 0.1, inside it, which hides their feet.
    kit.Cone(1, 0.88f, 0.16f, Basalt.foot, 8).Turn(0, 22, 0).At(0, 0.12f, 0);
    kit.Add(Columns()).Scale(0.85f, 0.65f, 0.95f).At(0, 0.1f, 0);
    return kit.Build();
}

MeshKit Crack() {
    MeshKit kit;
    // The points run along one edge from left to right and back along the other. Keep that order,
    // or the outline crosses itself.
    kit.Polygon({{-1.7f, 0},
                 {-0.8f, 0.3f},
                 {-0.1f, -0.2f},
                 {0.8f, 0.2f},
                 {1.8f, -0.1f},
                 {0.8f, 0.36f},
                 {-0.08f, 0.02f},
                 {-0.8f, 0.44f}},
                Lava)
        .Glow();
    // This side branch starts at y -0.1, within the main crack, so the two shapes join without a
    // seam.
    kit.Polygon({{-0.2f, -0.1f}, {0.1f, -0.6f}, {-0.1f, -1.2f}, {0.22f, -0.6f}, {0, -0.1f}}, Lava).Glow();
    return kit;
}

MeshPtr GroundCover() {
    return Strewing()
        .Add(16, Ripple(3, Color::Hex(0x2e2438)))
        .Add(15, Crack())
        .Add(26, Pebble(Basalt.top))
        .Add(20, MeshKit().Disc(0.09f, Flame, 4).Glow())
        .Build();
}

}  // namespace

// The air leaves out shape, spin and sizeOverLife, so the sparks take the defaults for those and
// only fade through alphaOverLife.
Skin VolcanicSkin() {
    return {
        .name = "Volcanic",
        .tileLight = Color::Hex(0xbab4c8),
        .tileDark = Color::Hex(0xa8a1ba),
        .grout = Color::Hex(0x6a5c78),
        .rim = Color::Hex(0x5c5070),
        .rimAccent = Flame,
        .apron = Color::Hex(0xf0641e),
        .glade = Color::Hex(0x74404c),
        .land = Land,
        .laterDoor = Color::Hex(0xe4e0ec),
        .river = {.bank = Color::Hex(0x7a2c28),
                  .shallows = Color::Hex(0xf4541c),
                  .depths = Color::Hex(0xffa028),
                  .stones = Basalt.top,
                  .glints = Color::Hex(0xfff0a0),
                  .flow = 0.5f,
                  .glow = 1},
        .groundCover = Cached<GroundCover>,
        .props = {{Cached<Volcano>, 1.6f, 1.8f, true},
                  {Cached<BasaltColumns>, 3, 1.2f, true},
                  {Cached<BurntTree>, 2, 1.2f, true},
                  {Cached<Embers>, 1.3f, 0.9f}},
        .propDensity = 0.9f,
        .obstacles = {Cached<SmallVent>, Cached<ShortColumns>},
        .daylight = {.color = Color::Hex(0xffdcb8), .sky = Color::Hex(0xbcb8e0), .ground = Color::Hex(0xe09478)},
        .air = {.rate = 14,
                .lifetime = 4,
                .speed = {0.4f, 1.2f},
                .drift = {0.5f, 0.6f, 0},
                .size = {0.2f, 0.42f},
                .palette = {Flame, Lava},
                .alphaOverLife = FadeInAndOut(1),
                .additive = 0.6f},
    };
}

}  // namespace content
