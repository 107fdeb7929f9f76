/*
 * Builds the special cells of the board: plates with a flame, a snowflake, a skull or a snail on
 * them, and the portal's ring and swirl. The pictures are flat shapes stacked in thin layers above
 * FaceHeight, and the order of those heights decides what covers what. Each model is built on its
 * first call and shared afterwards.
 */
#include "content/models/BoardModels.h"
#include "engine/render/MeshKit.h"

namespace content {
namespace {

/// Above a tile that shows a preview, and below the route.
constexpr float FaceHeight = 0.25f;

/// A framed plate that lends its power to the figure standing on it.
MeshKit Plate(Color frame, Color edge, Color middle) {
    MeshKit kit;
    kit.Slab({1.9f, 0.24f, 1.9f}, frame, 0.07f).At(0, 0.12f, 0);
    // A disc of four sides is a square, here 1.1 * 1.414 = 1.56 across, which leaves the slab's
    // edge showing as a frame. It lies 0.01 above the slab's top at 0.24.
    kit.Disc(1.1f, edge, 4).RadialGradient(middle).Glow(0.7f).At(0, FaceHeight, 0);
    return kit;
}

// One closed outline, walked around once, with notches between the tongues. The second coordinate
// becomes z, so the tip points to +z.
const std::vector<Vec2> Flame = {{0, -0.62f},     {0.3f, -0.54f},   {0.48f, -0.3f}, {0.5f, 0},      {0.36f, 0.34f},
                                 {0.24f, 0.14f},  {0.14f, 0.44f},   {-0.1f, 0.72f}, {-0.14f, 0.4f}, {-0.36f, 0.18f},
                                 {-0.5f, -0.08f}, {-0.48f, -0.32f}, {-0.3f, -0.54f}};

MeshKit SnowflakeArm() {
    MeshKit kit;
    // Centred half its length out, so that the arm starts in the middle, where the six copies
    // meet.
    kit.Quad({0.12f, 0.66f}, White).At(0, 0, 0.33f);
    kit.Quad({0.09f, 0.26f}, White).Turn(0, 50, 0).At(0.1f, 0, 0.46f).MirrorX();
    return kit;
}

/// A tapering spiral from the middle outwards.
std::vector<Vec2> SwirlArm() {
    constexpr int Steps = 8;
    // The first half of the points runs outwards along the outer edge, the second half comes back
    // along the inner one. Point i pairs with 15 - i, so 7 and 8 meet at the tip and the outline
    // closes without crossing itself.
    std::vector<Vec2> outline(2 * Steps);
    for (int i = 0; i < Steps; ++i) {
        const float t = i / (Steps - 1.0f);
        const float angle = 2.6f * t;
        // 0.02 wide at both ends and 0.18 halfway, where the radius is 0.42 and the inner edge
        // thus at 0.24. The width has to stay below the radius, or the inner edge would pass
        // through the middle.
        const float width = 0.02f + 0.16f * std::sin(t * Pi);
        const Vec2 outwards(std::cos(angle), std::sin(angle));
        outline[i] = outwards * (0.1f + 0.64f * t);
        outline[2 * Steps - 1 - i] = outwards * (0.1f + 0.64f * t - width);
    }
    return outline;
}

}  // namespace

MeshPtr FireCellModel() {
    static const MeshPtr mesh = [] {
        MeshKit kit = Plate(Color::Hex(0x6a3430), Color::Hex(0xd9361c), Color::Hex(0xff8a1e));
        kit.Polygon(Flame, Color::Hex(0xffd23a)).Glow().At(0, FaceHeight + 0.01f, 0);
        // The same flame at half size, one layer up and shifted towards the base as a bright core.
        kit.Polygon(Flame, Color::Hex(0xfffbe0)).Glow().Scale(0.5f).At(0, FaceHeight + 0.02f, -0.24f);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr FreezeCellModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Frost = Color::Hex(0xe2f6ff);
        MeshKit kit = Plate(Frost, Color::Hex(0x2a8ee8), Color::Hex(0x6fd4ff));
        kit.Add(SnowflakeArm()).Glow().At(0, FaceHeight + 0.01f, 0).Around(6);
        // The crystals start at y = 0.22, sunk 0.02 into the slab so that no gap shows under them.
        kit.Cone(0.15f, 0, 0.4f, Frost, 4).Flat().At(0.78f, 0.42f, 0.78f).Around(4);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr PoisonCellModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Brew = Color::Hex(0x5a239c);
        constexpr Color Venom = Color::Hex(0xb8ff3c);
        MeshKit kit = Plate(Color::Hex(0x3d2a5c), Brew, Color::Hex(0x9b45e0));
        kit.Disc(0.5f, Venom, 12).Glow().At(0, FaceHeight + 0.01f, 0.14f);
        // The jaw overlaps the skull at the same height. Both have the same colour and glow; keep
        // them alike, or the overlap will show.
        kit.Quad({0.52f, 0.4f}, Venom).Glow().At(0, FaceHeight + 0.01f, -0.38f);
        kit.Disc(0.15f, Brew, 8).Glow().At(0.21f, FaceHeight + 0.02f, 0.08f).MirrorX();
        kit.Quad({0.06f, 0.22f}, Brew).Glow().At(0.09f, FaceHeight + 0.02f, -0.48f).MirrorX();
        return kit.Build();
    }();
    return mesh;
}

MeshPtr SlowCellModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Mud = Color::Hex(0x7a4c2a);
        constexpr Color Shell = Color::Hex(0xffb347);
        constexpr Color Snail = Color::Hex(0xfff0c8);
        MeshKit kit;
        // Lower than the plates of the other cells and without glow: the slab ends at 0.23 and the
        // mud lies at 0.24.
        kit.Slab({1.9f, 0.24f, 1.9f}, Mud.Shaded(1.25f), 0.1f).At(0, 0.11f, 0);
        kit.Disc(0.86f, Mud.Shaded(0.75f), 12).RadialGradient(Mud).At(0, 0.24f, 0);
        kit.Polygon({{-0.66f, -0.42f},
                     {0.42f, -0.42f},
                     {0.6f, -0.24f},
                     {0.64f, 0.2f},
                     {0.38f, 0.2f},
                     {0.3f, -0.14f},
                     {-0.4f, -0.2f}},
                    Snail);
        kit.At(0, FaceHeight, 0);
        for (const float lean : {-18.0f, 22.0f}) {
            // The lean also shifts the feeler sideways, to x = 0.41 for -18 degrees and 0.61 for
            // 22, so the two spread apart from the head.
            kit.Quad({0.06f, 0.3f}, Snail).Turn(0, lean, 0).At(0.5f + lean / 200, FaceHeight, 0.3f);
        }
        kit.Disc(0.42f, Shell, 12).At(-0.12f, FaceHeight + 0.01f, 0.08f);
        // Ring and dot each move 0.02 off the centre of the shape before, which hints at a spiral.
        kit.Ring(0.2f, 0.27f, Mud, 10).At(-0.1f, FaceHeight + 0.02f, 0.06f);
        kit.Disc(0.08f, Mud, 6).At(-0.08f, FaceHeight + 0.02f, 0.04f);
        kit.Dome(0.13f, Mud.Shaded(1.1f), 6).At(0.68f, 0.23f, 0.7f).Around(4);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr PortalRingModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Rune = Color::Hex(0x7ff3ff);
        MeshKit kit;
        kit.Lathe({{1, 0.08f}, {0.96f, 0.3f}, {0.8f, 0.3f}, {0.76f, 0.2f}}, Color::Hex(0x8f8cc8), 12).Flat();
        // At this height the ring's inner wall is at about 0.77, so a disc of 0.8 runs into it and
        // leaves no gap. Both have 12 sides, to match at the corners.
        kit.Disc(0.8f, Color::Hex(0x4a2be0), 12).RadialGradient(Color::Hex(0x120a4a)).Glow().At(0, 0.23f, 0);
        kit.Lathe({{0.1f, 0.1f}, {0.19f, 0.55f}, {0, 0.95f}}, Rune, 4).Flat().Gradient(Color::Hex(0x4a6bff)).Glow(0.5f);
        kit.At(0.72f, 0, 0.72f).Around(4);
        return kit.Build();
    }();
    return mesh;
}

// Kept apart from the ring and centred on the y axis, so it can turn by itself. With a common
// origin it lies 0.02 above the ring's disc.
MeshPtr PortalSwirlModel() {
    static const MeshPtr mesh =
        MeshKit().Polygon(SwirlArm(), Color::Hex(0x8cf0ff)).Glow().At(0, FaceHeight, 0).Around(3).Build();
    return mesh;
}

}  // namespace content
