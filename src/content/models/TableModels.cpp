/*
 * Builds the tray that holds a board, and the gold coin. Tray picks its colours from Skins by
 * index and sizes its base, planks, frame and corner posts from the floor it is given, with the
 * floor's top at y = 0. It makes a new mesh on each call, while the coin is built once and shared.
 */
#include "content/models/TableModels.h"

#include "engine/render/MeshKit.h"

namespace content::models {
namespace {

struct TrayColors {
    Color floor;
    Color frame;
    Color base;
    Color stud;
};

// The skin number is the index, so the order matters; a number outside 0 to 5 throws
// std::out_of_range.
constexpr std::array<TrayColors, 6> Skins{{
    {Color::Hex(0xe3c08a), Color::Hex(0xbd7a3e), Color::Hex(0x7d4b26), Color::Hex(0xffcf45)},  // Meadow
    {Color::Hex(0xe9d3ad), Color::Hex(0xb9623a), Color::Hex(0x7c3f28), Color::Hex(0x3fd0c4)},  // Desert
    {Color::Hex(0xb4d0ea), Color::Hex(0x6f93c4), Color::Hex(0x43608f), Color::Hex(0xffffff)},  // Snow
    {Color::Hex(0xe0b988), Color::Hex(0x94492b), Color::Hex(0x5d2d1c), Color::Hex(0xffa733)},  // Autumn
    {Color::Hex(0x8b7782), Color::Hex(0x4a3a4c), Color::Hex(0x2c2230), Color::Hex(0xff6a2b)},  // Volcanic
    {Color::Hex(0xc9a6e0), Color::Hex(0xf0b429), Color::Hex(0x9a6416), Color::Hex(0xf8516e)},  // Treasure
}};

constexpr float Rim = 0.5f;
constexpr float PlankWidth = 1.5f;

void AddPlanks(MeshKit& kit, Vec2 size, Color color) {
    // Whole planks only, stretched or narrowed to fill the floor: a depth of 10 gives 10 / 1.5 =
    // 6.67, so 7 planks of 1.43. The depth must be at least about half a plank, or the count is 0
    // and no floor is laid.
    const int count = RoundToInt(size.y / PlankWidth);
    const float width = size.y / static_cast<float>(count);
    for (int plank = 0; plank < count; ++plank) {
        const float z = (static_cast<float>(plank) + 0.5f) * width - size.y / 2;
        const float shade = plank % 2 == 0 ? 1.0f : 0.96f;
        kit.Slab({size.x, 0.2f, width}, color, 0.04f).Tint({shade, shade, shade, 1}).At(0, -0.1f, z);
    }
}

}  // namespace

MeshPtr Tray(int skin, Vec2 size) {
    const TrayColors& colors = Skins.at(skin);
    // The middle line of the frame, half a rim beyond the floor: 5.25 for a floor of 10.
    const Vec2 corner = (size + Rim) / 2.0f;
    MeshKit kit;
    // Its top is at -0.15, while the planks reach down to -0.2, so no slit opens between them.
    kit.Slab({size.x + 2 * Rim, 0.6f, size.y + 2 * Rim}, colors.base).At(0, -0.45f, 0);
    AddPlanks(kit, size, colors.floor);
    kit.Slab({size.x, 0.55f, Rim}, colors.frame, 0.14f).At(0, 0.1f, corner.y).MirrorZ();
    kit.Slab({Rim, 0.55f, size.y}, colors.frame, 0.14f).At(corner.x, 0.1f, 0).MirrorX();
    kit.Slab({0.85f, 1.2f, 0.85f}, colors.base, 0.14f).At(corner.x, -0.1f, corner.y).MirrorX().MirrorZ();
    kit.Dome(0.28f, colors.stud).At(corner.x, 0.5f, corner.y).MirrorX().MirrorZ();
    return kit.Build();
}

MeshPtr GoldCoin() {
    const Color gold = Color::Hex(0xffc425);
    // The solids are made lying down, hence the quarter turns. The box is 0.2 deep against the
    // coin's 0.1, so the diamond stands out on both faces.
    static const MeshPtr mesh = MeshKit()
                                    .Cylinder(0.45f, 0.1f, Color::Hex(0xffa91f), 12, 0)
                                    .Turn(90, 0, 0)
                                    .Glow(0.4f)
                                    .Torus(0.43f, 0.08f, gold, 12, 4)
                                    .Turn(90, 0, 0)
                                    .Glow(0.4f)
                                    .Box({0.3f, 0.3f, 0.2f}, Color::Hex(0xffe98a))
                                    .Turn(0, 0, 45)
                                    .Glow(0.4f)
                                    .Build();
    return mesh;
}

}  // namespace content::models
