#include "content/skins/Skin.h"
#include "engine/math/Random.h"
#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr Color Land = Color::Hex(0x5fb04a);
constexpr Color Leaf = Color::Hex(0x6fd04c);
constexpr Color LeafShade = Color::Hex(0x2f8f45);
constexpr Color Needle = Color::Hex(0x35a866);
constexpr Color NeedleShade = Color::Hex(0x1c7351);
constexpr Color Bark = Color::Hex(0x8d5a36);
constexpr Color Heartwood = Color::Hex(0xf0c98a);
constexpr Color Stone = Color::Hex(0xc3c8d4);
constexpr Color StoneShade = Color::Hex(0x7b8299);
constexpr Color Fruit = Color::Hex(0xf4504c);
constexpr Color Cream = Color::Hex(0xfff6e4);

MeshPtr Oak() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Cone(0.45f, 0.28f, 1.6f, Bark, 6).At(0, 0.8f, 0);
        kit.Ellipsoid({1.55f, 1.35f, 1.55f}, Leaf).Rough(0.13f, 1).Gradient(LeafShade).At(0, 2.6f, 0);
        kit.Sphere(0.95f, Leaf, 6).Rough(0.1f, 2).Gradient(LeafShade).At(1.05f, 1.95f, 0.2f).Around(3);
        return kit.Build()->WithShadowOf(
            MeshKit().Lathe({{0.25f, 0}, {0.25f, 1.4f}, {1.3f, 2.3f}, {0.95f, 3.2f}, {0, 3.6f}}, White, 6).Build());
    }();
    return mesh;
}

MeshPtr Fir() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Cone(0.34f, 0.28f, 1, Bark, 5).At(0, 0.5f, 0);
        for (int tier = 0; tier < 3; ++tier) {
            kit.Cone(1.6f - 0.38f * tier, 0, 2 - 0.15f * tier, Needle.Shaded(1 + 0.1f * tier), 7).Flat();
            kit.Gradient(NeedleShade.Shaded(1 + 0.14f * tier)).Turn(0, 25.0f * tier, 0).At(0, 1.7f + 1.05f * tier, 0);
        }
        return kit.Build()->WithShadowOf(MeshKit().Cone(1.15f, 0, 3.4f, White, 5).At(0, 2.45f, 0).Build());
    }();
    return mesh;
}

MeshPtr BerryBush() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Ellipsoid({0.8f, 0.7f, 0.8f}, Leaf).Rough(0.07f, 3).Gradient(LeafShade).At(0, 0.45f, 0);
        kit.Sphere(0.52f, Leaf, 6).Rough(0.05f, 4).Gradient(LeafShade).At(0.68f, 0.28f, 0.1f).Around(2);
        kit.Sphere(0.14f, Fruit, 4).At(0.3f, 0.98f, 0.34f).Around(3);
        return kit.Build()->WithShadowOf(MeshKit().Cone(0.68f, 0.3f, 0.8f, White, 5).At(0, 0.5f, 0).Build());
    }();
    return mesh;
}

MeshKit Toadstool() {
    MeshKit kit;
    kit.Cone(0.17f, 0.12f, 0.45f, Cream, 5).At(0, 0.22f, 0);
    kit.Dome(0.42f, Fruit, 7).Scale(1, 0.75f, 1).At(0, 0.42f, 0);
    kit.Disc(0.08f, Cream, 5).Turn(30, 0, 0).At(0, 0.69f, 0.23f).Around(3);
    return kit;
}

MeshPtr StonesAndToadstools() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Ellipsoid({0.7f, 0.55f, 0.6f}, Stone, 6).Rough(0.1f, 5).Gradient(StoneShade).At(-0.3f, 0.25f, 0.2f);
        kit.Add(Toadstool()).At(0.6f, 0, -0.3f);
        kit.Add(Toadstool()).Scale(0.65f).At(0.05f, 0, -0.7f);
        return kit.Build()->WithShadowOf(MeshKit().Cone(0.5f, 0.2f, 0.5f, White, 4).At(-0.3f, 0.35f, 0.2f).Build());
    }();
    return mesh;
}

MeshPtr Boulder() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Cone(1, 0.88f, 0.16f, Color::Hex(0x8a7a58), 8).Turn(0, 22, 0).At(0, 0.12f, 0);
        kit.Ellipsoid({0.82f, 0.95f, 0.78f}, Stone).Rough(0.13f, 6).Gradient(StoneShade).At(-0.05f, 0.6f, 0.05f);
        kit.Sphere(0.42f, Stone, 6).Rough(0.07f, 7).Gradient(StoneShade).At(0.55f, 0.32f, -0.52f);
        kit.Sphere(0.3f, Stone, 5).Rough(0.05f, 8).Gradient(StoneShade).At(-0.62f, 0.27f, -0.58f);
        return kit.Build();
    }();
    return mesh;
}

MeshPtr Stump() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        kit.Lathe({{0.9f, 0.05f}, {0.72f, 0.4f}, {0.68f, 1.05f}, {0.6f, 1.12f}, {0, 1.12f}}, Bark, 9).Flat();
        kit.Gradient(Bark.Shaded(0.7f));
        kit.Disc(0.57f, Heartwood, 9).At(0, 1.13f, 0);
        kit.Ring(0.33f, 0.39f, Heartwood.Shaded(0.8f), 9).At(0, 1.14f, 0);
        kit.Disc(0.12f, Heartwood.Shaded(0.8f), 6).At(0, 1.14f, 0);
        kit.Cone(0.28f, 0.08f, 0.7f, Bark.Shaded(0.85f), 4).Turn(112, 45, 0).At(0.6f, 0.26f, 0.6f).Around(4);
        kit.Add(Toadstool()).Scale(0.6f).At(0, 0.15f, -0.82f);
        return kit.Build();
    }();
    return mesh;
}

MeshKit Flower(Color petals) {
    MeshKit kit;
    kit.Disc(0.11f, petals, 4).At(0.13f, 0.14f, 0).Around(5);
    kit.Disc(0.08f, Color::Hex(0xffb52e), 4).At(0, 0.16f, 0);
    return kit;
}

MeshKit Tuft(Color color) {
    MeshKit kit;
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        kit.Polygon({{-0.08f, 0}, {0.08f, 0}, {0.14f * lean, 0.5f - 0.12f * lean * lean}}, color);
        kit.Turn(-25, 0, 0).At(0.15f * lean, 0.04f, 0);
    }
    return kit;
}

MeshPtr GroundCover() {
    static const MeshPtr mesh = [] {
        const Color petals[] = {Cream, Cream, Color::Hex(0xffe35a), Color::Hex(0xffa3c8)};
        Random random(11);
        const auto anywhere = [&random] {
            return Vec3{random.Value() - 0.5f, 0, random.Value() - 0.5f} * GroundCoverSize;
        };
        MeshKit kit;
        for (int i = 0; i < 90; ++i)
            kit.Add(Tuft(i % 3 == 0 ? Color::Hex(0x8fd862) : Land.Shaded(0.84f))).At(anywhere());
        for (int bed = 0; bed < 16; ++bed) {
            const Vec3 middle = anywhere();
            for (int i = 0; i < 2 + bed % 2; ++i) {
                const Vec3 offset = Euler(0, 130.0f * i + 50 * bed, 0) * Forward * random.Range(0.35f, 0.7f);
                kit.Add(Flower(petals[bed % 4])).Scale(1.1f - 0.15f * i).At(middle + offset);
            }
        }
        return kit.Build();
    }();
    return mesh;
}

}  // namespace

Skin MeadowSkin() {
    return {
        .name = "Meadow",
        .tileLight = Color::Hex(0xaadd6e),
        .tileDark = Color::Hex(0x97d05e),
        .grout = Color::Hex(0x6fae48),
        .rim = Color::Hex(0xf2e2bd),
        .rimAccent = Color::Hex(0x4aa3e8),
        .apron = Color::Hex(0xd2b379),
        .glade = Color::Hex(0x80c956),
        .land = Land,
        .laterDoor = Color::Hex(0xf2f5f8),
        .groundCover = GroundCover,
        .props = {{Oak, 3, 1.8f, true}, {Fir, 3, 1.5f, true}, {BerryBush, 2, 1}, {StonesAndToadstools, 1, 0.9f}},
        .obstacles = {Boulder, Stump},
        .air = {.rate = 4,
                .lifetime = 7,
                .speed = {0.1f, 0.3f},
                .drift = {0.7f, -0.15f, -0.2f},
                .shape = ParticleShape::Disc,
                .facing = ParticleFacing::Tumble,
                .size = {0.16f, 0.26f},
                .spin = {60, 160},
                .palette = {Cream, Color::Hex(0xffc9de)},
                .alphaOverLife = {{0, 0}, {0.15f, 0.85f}, {0.8f, 0.85f}, {1, 0}}},
    };
}

}  // namespace content
