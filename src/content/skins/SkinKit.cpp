/*
 * Holds the models that several skins share, coloured by their arguments. Builders that return a
 * MeshKit leave placing and Build() to the caller, and those that return a MeshPtr are complete
 * with their shadow. Strewing gathers many copies into one mesh and carries its random state and
 * height from one Add() to the next.
 */
#include "content/skins/SkinKit.h"

namespace content::scenery {
namespace {

constexpr Color Cream = Color::Hex(0xfff6e4);

}  // namespace

MeshPtr RoundTree(Shades leaves, Color bark) {
    MeshKit kit;
    kit.Cone(0.45f, 0.28f, 1.6f, bark, 6).At(0, 0.8f, 0);
    kit.Ellipsoid({1.55f, 1.35f, 1.55f}, leaves.top).Rough(0.13f, 1).Gradient(leaves.foot).At(0, 2.6f, 0);
    kit.Sphere(0.95f, leaves.top, 6).Rough(0.1f, 2).Gradient(leaves.foot).At(1.05f, 1.95f, 0.2f).Around(3);
    return kit.Build()->WithShadowOf(
        MeshKit().Lathe({{0.25f, 0}, {0.25f, 1.4f}, {1.3f, 2.3f}, {0.95f, 3.2f}, {0, 3.6f}}, White, 6).Build());
}

// The cone is centred on its origin, hence the lift by half its height. Pass a radius and height
// smaller than the prop's, or the shadow's shape outgrows what is seen.
MeshPtr WithMoundShadow(const MeshKit& prop, float radius, float height, Vec3 foot) {
    return prop.Build()->WithShadowOf(
        MeshKit().Cone(radius, radius * 0.4f, height, White, 5).At(foot + Up * (height / 2)).Build());
}

MeshKit Boulder(Shades stone, Color soil) {
    MeshKit kit;
    kit.Cone(1, 0.88f, 0.16f, soil, 8).Turn(0, 22, 0).At(0, 0.12f, 0);
    kit.Ellipsoid({0.82f, 0.95f, 0.78f}, stone.top).Rough(0.13f, 6).Gradient(stone.foot).At(-0.05f, 0.6f, 0.05f);
    kit.Sphere(0.42f, stone.top, 6).Rough(0.07f, 7).Gradient(stone.foot).At(0.55f, 0.32f, -0.52f);
    kit.Sphere(0.3f, stone.top, 5).Rough(0.05f, 8).Gradient(stone.foot).At(-0.62f, 0.27f, -0.58f);
    return kit;
}

MeshKit Stump(Color bark, Color heartwood) {
    MeshKit kit;
    kit.Lathe({{0.9f, 0.05f}, {0.72f, 0.4f}, {0.68f, 1.05f}, {0.6f, 1.12f}, {0, 1.12f}}, bark, 9).Flat();
    kit.Gradient(bark.Shaded(0.7f));
    kit.Disc(0.57f, heartwood, 9).At(0, 1.13f, 0);
    // The rings lie 0.01 above the heartwood, which lies 0.01 above the bark's top, so that no two
    // overlapping faces share a height. This ring and the disc after it can share 1.14 because
    // they don't touch.
    kit.Ring(0.33f, 0.39f, heartwood.Shaded(0.8f), 9).At(0, 1.14f, 0);
    kit.Disc(0.12f, heartwood.Shaded(0.8f), 6).At(0, 1.14f, 0);
    kit.Cone(0.28f, 0.08f, 0.7f, bark.Shaded(0.85f), 4).Turn(112, 45, 0).At(0.6f, 0.26f, 0.6f).Around(4);
    return kit;
}

MeshKit Toadstool(Color cap) {
    MeshKit kit;
    kit.Cone(0.17f, 0.12f, 0.45f, Cream, 5).At(0, 0.22f, 0);
    kit.Dome(0.42f, cap, 7).Scale(1, 0.75f, 1).At(0, 0.42f, 0);
    // At 0.23 out, the flattened dome is about 0.684 high and slopes by some 26 degrees, so a spot
    // at 0.69 turned by 30 rests just above it.
    kit.Disc(0.08f, Cream, 5).Turn(30, 0, 0).At(0, 0.69f, 0.23f).Around(3);
    return kit;
}

MeshKit Crystals(Shades color, float glow) {
    MeshKit shard;
    shard.Lathe({{0.3f, 0}, {0.46f, 1.4f}, {0, 2.1f}}, color.top, 5).Flat().Gradient(color.foot).Glow(glow);
    MeshKit kit;
    kit.Add(shard);
    kit.Add(shard).Scale(0.6f).Turn(32, 0, 0).At(0, -0.05f, 0.3f).Around(3);
    return kit;
}

MeshKit Tuft(Color color) {
    MeshKit kit;
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        // The outer blades are 0.38 long and the middle one 0.5. Polygons lie flat, and the turn
        // by 18 degrees raises the tip to about 0.15, well under the 0.3 allowed for ground cover.
        kit.Polygon({{-0.08f, 0}, {0.08f, 0}, {0.14f * lean, 0.5f - 0.12f * lean * lean}}, color);
        kit.Turn(-18, 0, 0).At(0.15f * lean, 0, 0);
    }
    return kit;
}

MeshKit Pebble(Color color) {
    MeshKit kit;
    kit.Lathe({{0.3f, 0}, {0.2f, 0.1f}, {0, 0.13f}}, color, 5).Flat().Gradient(color.Shaded(0.8f)).Scale(1.25f, 1, 1);
    return kit;
}

MeshKit Ripple(float length, Color color) {
    MeshKit kit;
    kit.Polygon({{-0.5f, 0}, {-0.2f, 0.045f}, {0.15f, 0.05f}, {0.5f, 0}, {0.17f, 0.12f}, {-0.2f, 0.11f}}, color);
    kit.Scale(length);
    return kit;
}

Strewing& Strewing::Add(int count, const MeshKit& piece, float maxTurn) {
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, which fixes x as the first draw and z as the second.
        // All draws share one generator, so changing a count moves every piece strewn after it.
        const Vec3 place = Vec3{_random.Value() - 0.5f, 0, _random.Value() - 0.5f} * GroundCoverSize;
        _kit.Add(piece).Scale(_random.Range(0.7f, 1.2f)).Turn(0, _random.Range(-maxTurn, maxTurn), 0);
        // No two flat pieces at one height, where they would flicker.
        _height += 0.0002f;
        _kit.At(place + Up * _height);
    }
    return *this;
}

Curve FadeInAndOut(float alpha) {
    // With a lifetime of 4 seconds, a mote is at full `alpha` from 0.6 to 3.2 seconds.
    return {{0, 0}, {0.15f, alpha}, {0.8f, alpha}, {1, 0}};
}

}  // namespace content::scenery
