/*
 * Makes the bricks that figures are built of, the marks that tell their level, the overlays for a
 * bad fit and for a cell's aura, and the hammer. Body and AddStud are the common pieces: BrickMesh
 * gives the plain block, and BrickRankMesh the studs and belt that go over it, in the same
 * coordinates. The hammer is built anew on each call, the other meshes only once.
 */
#include "content/models/FigureModels.h"

#include <array>

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr float BrickWidth = 1.96f;
constexpr Color Silver = Color::Hex(0xf4f8ff);
constexpr Color Gold = Color::Hex(0xffd84a);
constexpr Color Onyx = Color::Hex(0x343a56);
constexpr Color Diamond = Color::Hex(0xa8f6ff);

MeshKit Body() {
    MeshKit kit;
    kit.Slab({BrickWidth, BrickHeight, BrickWidth}, White.Shaded(0.94f), 0.17f)
        .At(0, BrickHeight / 2, 0)
        .Gradient(White.Shaded(0.72f));
    return kit;
}

MeshKit& AddStud(MeshKit& kit, Vec2 place, float radius, Color color, int sides) {
    // The profile has no underside, since the stud stands on the brick's top. Returning the kit
    // lets the caller go on to style the stud.
    constexpr float Height = 0.24f;
    return kit.Lathe({{radius, 0}, {radius * 0.9f, Height}, {0, Height}}, color, sides)
        .At(place.x, BrickHeight, place.y)
        .Gradient(color.Shaded(0.62f));
}

MeshPtr Rank(std::initializer_list<Vec2> pips, float radius, Color stud, Color belt, float glow = 0) {
    MeshKit kit;
    for (const Vec2& pip : pips) AddStud(kit, pip, radius, stud, 8).Glow(glow);
    // The belt is 0.04 wider than the brick, 0.02 on each side, so that it shows around it.
    return kit.Slab({BrickWidth + 0.04f, 0.3f, BrickWidth + 0.04f}, belt, 0).At(0, 0.55f, 0).Glow(0.3f + glow).Build();
}

}  // namespace

MeshPtr BrickMesh(int level) {
    static const MeshPtr bare = Body().Build();
    static const MeshPtr studded = [] {
        MeshKit kit = Body();
        return AddStud(kit, {0, 0}, 0.52f, White, 10).Build();
    }();
    // From level 2 the studs come from BrickRankMesh, so the brick itself stays bare.
    return level == 1 ? studded : bare;
}

MeshPtr BrickRankMesh(int level) {
    constexpr float D = 0.48f;
    static const std::array<MeshPtr, 5> ranks{
        nullptr,
        Rank({{-0.38f, -0.38f}, {0.38f, 0.38f}}, 0.33f, Silver, Silver),
        Rank({{-0.42f, -0.36f}, {0.42f, -0.36f}, {0, 0.4f}}, 0.3f, Gold, Gold),
        Rank({{-0.42f, -0.42f}, {0.42f, -0.42f}, {-0.42f, 0.42f}, {0.42f, 0.42f}}, 0.28f, Onyx, Onyx),
        Rank({{-D, -D}, {D, -D}, {0, 0}, {-D, D}, {D, D}}, 0.25f, Diamond, Diamond, 0.4f),
    };
    // Levels run from 1 to 5; others throw std::out_of_range, 0 included, as -1 becomes a huge
    // index.
    return ranks.at(level - 1);
}

MeshPtr CantPlaceMesh() {
    // 1.4 in all, enough to enclose studs that end at 1.1 + 0.24 = 1.34. The cross is one slanted
    // bar and its mirror image, 0.02 above the wrap.
    constexpr float Top = BrickHeight + 0.3f;
    static const MeshPtr mesh = MeshKit()
                                    .Slab({2.04f, Top, 2.04f}, Color::Hex(0xe81e25, 0.72f), 0.15f)
                                    .At(0, Top / 2, 0)
                                    .Quad({1.5f, 0.3f}, White)
                                    .Turn(0, 45, 0)
                                    .At(0, Top + 0.02f, 0)
                                    .MirrorX()
                                    .Build();
    return mesh;
}

MeshPtr BrickAuraMesh() {
    static const MeshPtr mesh =
        MeshKit().Slab({2.02f, 0.22f, 0.22f}, White, 0).At(0, BrickHeight - 0.07f, 0.9f).Around(4).Glow().Build();
    return mesh;
}

MeshPtr HammerMesh(Color head) {
    constexpr Color Wood = Color::Hex(0xd99a55);
    // Not kept in a static, because the head's colour varies from call to call.
    return MeshKit()
        .Rod({0, 0, 0}, {-HammerReach, 0, 0}, 0.17f, Wood, 8)
        .Cylinder(0.24f, 0.7f, Onyx, 8)
        .Turn(0, 0, 90)
        .At(-0.1f, 0, 0)
        .Cylinder(0.62f, 1.3f, head, 12, 0.1f)
        .At(-HammerReach, 0, 0)
        .Cylinder(0.72f, 0.34f, Gold, 12, 0.1f)
        .At(-HammerReach, 0.72f, 0)
        .Cylinder(0.72f, 0.34f, Gold, 12, 0.1f)
        .At(-HammerReach, -0.72f, 0)
        .Build();
}

}  // namespace content
