/*
 * Models the board's pieces out of simple solids: tile, rim, gatehouse, hole, marker and badge.
 * Shapes are added to a `MeshKit` one by one, and the calls that follow a shape place, colour or
 * repeat that latest shape, so their order matters. Models without parameters are built once and
 * shared, while the rim depends on the skin and the board's size and is built on each call.
 */
#include "content/models/BoardModels.h"

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr float KerbWidth = 0.62f;
constexpr float KerbTop = 0.22f;
constexpr Color Gloom = Color::Hex(0x1d1230);
constexpr Color Bone = Color::Hex(0xfff4dc);

// `reach` is half the size, and `radius` must not exceed either half. Each corner gives five
// points over a quarter turn, 20 in all, counterclockwise. For a reach of (0.72, 0.58) and a
// radius of 0.25 the first point is (0.72, 0.33).
std::vector<Vec2> RoundedRectangle(Vec2 reach, float radius) {
    std::vector<Vec2> outline;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= 4; ++step) {
            const float angle = (corner + step / 4.0f) * Pi / 2;
            outline.push_back(corners[corner] * (reach - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

/// One stone to a cell, along x.
MeshKit Kerb(int cells, Color color) {
    const float height = KerbTop - LandHeight;
    MeshKit kit;
    for (int i = 0; i < cells; ++i) {
        const Color stone = color.Shaded(i % 2 == 0 ? 1 : 0.94f);
        kit.Slab({1.97f, height, KerbWidth}, stone, 0.1f).Gradient(stone.Shaded(0.78f));
        // Centres the row on the origin: three cells put their stones at -2, 0 and 2. A stone is
        // 1.97 long in a cell of 2, which leaves a thin joint.
        kit.At(2.0f * i - cells + 1, LandHeight + height / 2, 0);
    }
    return kit;
}

MeshKit CornerPost(const Skin& skin) {
    MeshKit kit;
    kit.Slab({0.95f, 0.9f, 0.95f}, skin.rim, 0.1f).Gradient(skin.rim.Shaded(0.78f)).At(0, LandHeight + 0.45f, 0);
    // A cone of four sides is a pyramid, and the turn of 45 degrees lines its edges up with the
    // square post.
    kit.Cone(0.54f, 0.06f, 0.42f, skin.rimAccent, 4).Flat().Turn(0, 45, 0).At(0, LandHeight + 1.1f, 0);
    return kit;
}

// Two points at the foot, then a half circle from right to left. `height` is the crown, so it must
// be at least `halfWidth`: 0.82 and 1.72 start the curve at 0.9.
std::vector<Vec2> Archway(float halfWidth, float height) {
    std::vector<Vec2> outline{{-halfWidth, 0}, {halfWidth, 0}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = step * Pi / 6;
        outline.emplace_back(halfWidth * std::cos(angle), height - halfWidth + halfWidth * std::sin(angle));
    }
    return outline;
}

/// Lies on its back, so that it reads the same on every edge of the board.
MeshKit Skull() {
    MeshKit kit;
    kit.Ellipsoid({0.42f, 0.2f, 0.38f}, Bone).At(0, 0, 0.06f);
    kit.Slab({0.4f, 0.22f, 0.3f}, Bone, 0.04f).At(0, 0, -0.32f);
    // Makes one eye socket and mirrors it for the other.
    kit.Disc(0.11f, Gloom, 6).Turn(0, 0, -14).At(0.17f, 0.2f, 0).MirrorX();
    return kit;
}

}  // namespace

MeshPtr TileModel() {
    static const MeshPtr mesh = [] {
        const MeshPtr slab = MeshKit().Slab({2, 0.24f, 2}, White, 0.07f).At(0, -0.12f, 0).Build();
        // A preview's picture covers it once, from above.
        std::vector<Vertex> vertices = slab->Vertices();
        // A corner at x = 1 gets 0.99 and one at -1 gets 0.01, which keeps the picture just inside
        // its edges.
        for (Vertex& vertex : vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) * 0.49f + 0.5f;
        return std::make_shared<const Mesh>(std::move(vertices), slab->Indices());
    }();
    return mesh;
}

MeshPtr RimModel(const Skin& skin, Vec2i cells) {
    // Cells are 2 wide, so half the board is as long as the number of cells. For 5 cells the
    // kerb's middle line is at 5.31 and its inner edge at 5, flush with the board.
    const Vec2 middle = Vec2(cells) + KerbWidth / 2;
    MeshKit kit;
    // The wider, blended ground lies 0.02 below the apron, so that the two do not flicker where
    // they overlap.
    kit.Polygon(RoundedRectangle(middle + 1.05f, 1.3f), Lerp(skin.apron, skin.land, 0.55f))
        .At(0, LandHeight + 0.03f, 0);
    kit.Polygon(RoundedRectangle(middle + 0.88f, 1.15f), skin.apron).At(0, LandHeight + 0.05f, 0);
    kit.Add(Kerb(cells.x, skin.rim)).At(0, 0, middle.y).MirrorZ();
    kit.Add(Kerb(cells.y, skin.rim)).Turn(0, 90, 0).At(middle.x, 0, 0).MirrorX();
    // Two mirrorings turn one post into four.
    kit.Add(CornerPost(skin)).At(middle.x + 0.1f, 0, middle.y + 0.1f).MirrorX().MirrorZ();
    return kit.Build();
}

MeshPtr DoorModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Wall = Color::Hex(0x8479a6);
        constexpr Color WallShade = Color::Hex(0x4f4672);
        constexpr Color Roof = Color::Hex(0xd8434f);
        MeshKit kit;
        kit.Slab({2.3f, 0.54f, 2.1f}, WallShade.Shaded(1.25f), 0.08f).At(0, -0.03f, 0.05f);
        kit.Slab({1.9f, 1.6f, 1.5f}, Wall).Gradient(WallShade).At(0, 1, 0.25f);
        kit.Extrude(Archway(0.82f, 1.72f), 0.24f, Wall.Shaded(1.3f), 0.04f).At(0, 0.2f, -0.56f);
        // The dark opening is smaller than the pale arch and stands 0.12 further out, so the arch
        // shows as a frame around it.
        kit.Extrude(Archway(0.62f, 1.5f), 0.04f, Gloom).Gradient(Color::Hex(0x8c1d3c)).Glow().At(0, 0.24f, -0.68f);
        // Turned upside down, the cone becomes a fang hanging in the gateway.
        kit.Cone(0.1f, 0, 0.34f, Bone, 4).Turn(180, 0, 0).At(0.3f, 1.48f, -0.72f).MirrorX();
        kit.Extrude({{-1.12f, 0}, {1.12f, 0}, {0.55f, 0.55f}, {-0.55f, 0.55f}}, 1.6f, Roof, 0.06f);
        kit.Gradient(Roof.Shaded(0.72f)).At(0, 1.75f, 0.36f);
        kit.Cone(0.2f, 0, 0.85f, Bone, 6).Turn(0, 0, -28).At(1, 2.25f, -0.2f).MirrorX();
        kit.Add(Skull()).At(0, 2.38f, 0.36f);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr DoorGlowModel() {
    // Transparent at the rim, so the light has no visible edge. At 0.26 it lies just above the
    // kerb's top of 0.22.
    static const MeshPtr mesh = [] {
        constexpr Color Ember = Color::Hex(0xff4a3c);
        return MeshKit().Disc(2.3f, Ember.WithAlpha(0)).RadialGradient(Ember.WithAlpha(0.75f)).At(0, 0.26f, 0).Build();
    }();
    return mesh;
}

MeshPtr HoleModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Earth = Color::Hex(0x9a6a42);
        MeshKit kit;
        kit.Lathe({{1, 0.08f}, {0.88f, 0.34f}, {0.74f, 0.36f}, {0.62f, 0.14f}}, Earth, 10).Rough(0.04f, 1);
        // At height 0.22 the earth's inner slope has a radius of about 0.66, so the disc of 0.72
        // hides its edge inside the ring.
        kit.Disc(0.72f, Color::Hex(0x3d2420), 10).RadialGradient(Gloom.Shaded(0.4f)).At(0, 0.22f, 0);
        kit.Sphere(0.17f, Earth.Shaded(0.8f), 5).Rough(0.04f, 2).At(0.72f, 0.2f, 0.68f).Around(4);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr HammerMarkerModel() {
    static const MeshPtr mesh = [] {
        constexpr Color Signal = Color::Hex(0xffd83a);
        MeshKit kit;
        // An L-shaped bracket for one corner. It is drawn upright, laid flat by the turn about x,
        // and then repeated at the other three corners.
        kit.Extrude({{0.45f, 1.15f}, {1.15f, 1.15f}, {1.15f, 0.45f}, {0.92f, 0.45f}, {0.92f, 0.92f}, {0.45f, 0.92f}},
                    0.2f, Signal, 0.03f);
        kit.Glow(0.6f).Turn(90, 0, 0).At(0, 0.3f, 0).Around(4);
        kit.Quad({2, 2}, Color::Hex(0xff9a2e)).Glow(0.6f).At(0, 0.22f, 0);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr VideoBadgeModel() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Extrude(RoundedRectangle({0.72f, 0.58f}, 0.25f), 0.16f, Color::Hex(0xa468f5), 0.04f).Glow(0.5f);
        // Moved towards -z, the side it is seen from, so that it stands out from the badge.
        kit.Extrude({{-0.2f, -0.32f}, {0.34f, 0}, {-0.2f, 0.32f}}, 0.1f, White).Glow().At(0, 0, -0.1f);
        return kit.Build();
    }();
    return mesh;
}

}  // namespace content
