/*
 * Models the castle in its three states, intact, damaged and ruined, and tells where its flags
 * belong. `Build` sets four corners, four walls and a keep on a base, choosing a whole or a broken
 * piece for each by state, and adds rubble to match. `CastleFlagPoints` uses the same sizes as the
 * towers, so the flags meet their poles; the poles chosen in `Build` and the points listed there
 * must change together.
 */
#include "content/models/CastleModels.h"

#include <array>

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr Color Stone = Color::Hex(0xfaf0dc);
constexpr Color ShadedStone = Color::Hex(0xc2b4ae);
constexpr Color Scorched = Color::Hex(0x6e6572);
constexpr Color Roof = Color::Hex(0x3b9bff);
constexpr Color DeepRoof = Color::Hex(0x2559d6);
constexpr Color Wood = Color::Hex(0x9a5a2c);
constexpr Color Shadow = Color::Hex(0x3a2c4e);
constexpr Color Gold = Color::Hex(0xffc629);

/// Keeps the walls cream where the sun does not reach.
constexpr float StoneGlow = 0.4f;
constexpr float CornerOffset = 1.32f;
constexpr float CornerRadius = 0.54f;
constexpr float CornerHeight = 1.55f;
constexpr float KeepRadius = 0.78f;
constexpr float KeepHeight = 2.3f;

/// Near left, near right, far right, far left.
const std::array<Vec3, 4> Corners{Vec3(-CornerOffset, 0, -CornerOffset), Vec3(CornerOffset, 0, -CornerOffset),
                                  Vec3(CornerOffset, 0, CornerOffset), Vec3(-CornerOffset, 0, CornerOffset)};

// Shared by the roof itself and by `FlagPoint`, so a steeper roof lifts the flags as well.
float RoofHeight(float radius) {
    return radius * 1.9f;
}

// 0.4 above the roof's tip. For the keep that is 2.3 + 0.78 * 1.9 + 0.4 = 4.182.
Vec3 FlagPoint(float radius, float height) {
    return Up * (height + RoofHeight(radius) + 0.4f);
}

// The curve is a half circle reduced to five points; 0.7 is close to the cosine of 45 degrees.
// `height` includes the curve and must be at least half of `width`.
MeshKit Arch(float width, float height, Color color) {
    const float half = width / 2;
    const float spring = height - half;
    return MeshKit().Extrude({{-half, 0},
                              {half, 0},
                              {half, spring},
                              {half * 0.7f, spring + half * 0.7f},
                              {0, height},
                              {-half * 0.7f, spring + half * 0.7f},
                              {-half, spring}},
                             0.12f, color);
}

MeshKit Tower(float radius, float height, bool hasPole) {
    MeshKit kit;
    kit.Cone(radius * 1.06f, radius * 0.92f, height, Stone, 10).At(0, height / 2, 0).Gradient(ShadedStone);
    kit.Glow(StoneGlow);
    kit.Cylinder(radius * 1.1f, 0.2f, Stone, 10).At(0, height - 0.1f, 0);
    kit.Cone(radius * 1.22f, 0, RoofHeight(radius), Roof, 10).At(0, height + RoofHeight(radius) / 2, 0);
    kit.Gradient(DeepRoof).Flat();
    kit.Add(Arch(radius * 0.4f, radius * 0.7f, Shadow)).At(0, height - radius * 1.45f, -radius * 0.92f);
    const Vec3 tip = Up * (height + RoofHeight(radius));
    // The pole reaches 0.3 past the flag's point, and starts 0.2 inside the roof so that no gap
    // shows. Without a pole the gold ball sits on the roof's tip.
    const Vec3 top = hasPole ? FlagPoint(radius, height) + Up * 0.3f : tip;
    if (hasPole) kit.Rod(tip - Up * 0.2f, top, 0.04f, Wood, 4);
    kit.Sphere(0.1f, Gold, 6).At(top);
    return kit;
}

/// What is left of a tower: hollow, with a jagged rim.
MeshKit Stump(float radius, float height, int seed) {
    MeshKit kit;
    kit.Cone(radius * 1.06f, radius, height, ShadedStone, 8).At(0, height / 2, 0).Gradient(Scorched).Flat();
    kit.Disc(radius * 0.72f, Shadow, 8).At(0, height + 0.01f, 0);
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(seed * 47 + i * 58);
        // Gives the rim its uneven teeth: seed 0 alternates between 0.14 and 0.40, seed 1 between
        // 0.27 and 0.53.
        const float rise = 0.14f + 0.13f * static_cast<float>((i * 2 + seed) % 4);
        kit.Box({radius * 0.8f, rise, radius * 0.32f}, ShadedStone, 0).Rough(0.04f, seed + i).Turn(0, angle, 0);
        // Turns the offset by the same angle as the block, so each block faces outwards, with its
        // foot on the rim.
        kit.At(Euler(0, angle, 0) * Vec3(0, height + rise / 2, radius * 0.8f));
    }
    return kit;
}

/// The near wall, with its door.
MeshKit Wall(bool breached) {
    MeshKit kit;
    const float height = breached ? 0.45f : 1;
    kit.Slab({2.2f, height, 0.42f}, breached ? ShadedStone : Stone).At(0, height / 2, 0);
    if (breached) {
        kit.Gradient(Scorched).Rough(0.08f, 3);
        kit.Box({0.5f, 0.4f, 0.4f}, ShadedStone, 0).Rough(0.08f, 5).At(-0.55f, 0.6f, 0);
        kit.Box({0.3f, 0.06f, 0.8f}, Wood, 0).Turn(-25, 20, 0).At(0.2f, 0.35f, -0.35f);
    } else {
        kit.Gradient(ShadedStone).Glow(StoneGlow);
        for (const float x : {-0.52f, 0.0f, 0.52f}) kit.Slab({0.32f, 0.24f, 0.42f}, Stone, 0.04f).At(x, 1.1f, 0);
        kit.Add(Arch(0.92f, 0.94f, ShadedStone)).At(0, 0, -0.19f);
        // Frame, door and the dark gap down its middle each sit further out than the last, so none
        // is buried in the one behind.
        kit.Add(Arch(0.7f, 0.83f, Wood)).At(0, 0, -0.23f);
        kit.Box({0.04f, 0.8f, 0.02f}, Shadow, 0).At(0, 0.4f, -0.3f);
    }
    // Wraps the finished wall in a new kit so that `At` moves it as a whole; on `kit` it would
    // move just the last shape. `Build` then turns it about the castle's centre.
    return MeshKit().Add(kit).At(0, 0, -CornerOffset);
}

void AddRubble(MeshKit& kit, int count) {
    for (int i = 0; i < count; ++i) {
        const float step = static_cast<float>(i);
        const float size = 0.24f + 0.07f * static_cast<float>(i % 3);
        // The colours repeat as stone, shaded stone, stone, roof.
        const Color color = i % 4 == 3 ? DeepRoof : i % 2 == 0 ? Stone : ShadedStone;
        kit.Box({size * 1.4f, size, size}, color, 0).Turn(step * 23, step * 71, step * 11);
        // Steps of 137.5 degrees spread the pieces without lining them up, and they alternate
        // between an outer ring at 1.75 and an inner one at 1.
        kit.At(Euler(0, 150 + step * 137.5f, 0) * Vec3(0, 0.3f, i % 2 == 0 ? 1.75f : 1.0f));
    }
}

MeshPtr Build(CastleState state) {
    const bool intact = state == CastleState::Intact;
    const bool ruined = state == CastleState::Ruined;
    MeshKit kit;
    kit.Slab({3.9f, 0.3f, 3.9f}, ruined ? Scorched : Color::Hex(0xa9a2b5), 0.1f).At(0, 0.15f, 0);

    MeshKit building;
    for (int side = 0; side < 4; ++side) {
        // A damaged castle keeps corners 0 and 2, which are diagonally opposite, and loses 1 and
        // 3.
        const bool standing = intact || (!ruined && side % 2 == 0);
        building.Add(standing ? Tower(CornerRadius, CornerHeight, intact && side < 2)
                              : Stump(CornerRadius, ruined ? 0.4f : 0.8f, side));
        building.At(Corners.at(side));
        // Every side gets the same wall with its door, turned by a quarter each time. In the
        // damaged state just side 3 is breached.
        building.Add(Wall(ruined || (!intact && side == 3))).Turn(0, 90 * static_cast<float>(side), 0);
    }
    building.Add(ruined ? Stump(KeepRadius, 0.8f, 7) : Tower(KeepRadius, KeepHeight, true));
    // Tints the building but not the base, which was added before it.
    kit.Add(building).Tint(intact ? White : Color::Hex(0xe2d8d8));
    AddRubble(kit, intact ? 0 : ruined ? 16 : 7);
    return kit.Build();
}

}  // namespace

MeshPtr CastleMesh(CastleState state) {
    // Indexed by the value of `CastleState`, so the order here must match the enumerators. A value
    // outside the array makes `at` throw.
    static const std::array meshes{Build(CastleState::Intact), Build(CastleState::Damaged), Build(CastleState::Ruined)};
    return meshes.at(static_cast<std::size_t>(state));
}

MeshPtr CastleFlagMesh() {
    static const MeshPtr flag =
        MeshKit()
            .Extrude({{0, -0.26f}, {0.8f, -0.22f}, {0.58f, 0}, {0.8f, 0.22f}, {0, 0.26f}}, 0.04f, Color::Hex(0xff4655))
            .Glow(0.3f)
            .Build();
    return flag;
}

std::vector<Vec3> CastleFlagPoints(CastleState state) {
    const Vec3 onKeep = FlagPoint(KeepRadius, KeepHeight);
    const Vec3 onCorner = FlagPoint(CornerRadius, CornerHeight);
    switch (state) {
        // An intact castle has poles on the keep and the two near corners. The left one's flag is
        // at (-1.32, 2.976, -1.32).
        case CastleState::Intact: return {onKeep, Corners[0] + onCorner, Corners[1] + onCorner};
        case CastleState::Damaged: return {onKeep};
        default: return {};
    }
}

}  // namespace content
