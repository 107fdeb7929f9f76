/*
 * Builds the bodies of the six enemies, and the foot they share, out of simple solids that are
 * coloured and placed one by one. Turn, At, MirrorX and the like act on the shape added last, so a
 * group that has to move as one, such as a face or a crown, is made in a kit of its own and then
 * added. EnemyBodyMesh runs the builders on its first call and from then on hands out the stored
 * meshes by type.
 */
#include "content/models/EnemyModels.h"

#include <array>

#include "engine/render/MeshKit.h"

namespace content {
namespace {

constexpr Color Dark = Color::Hex(0x261a38);
constexpr Color Ivory = Color::Hex(0xfff3d6);
constexpr Color Gold = Color::Hex(0xffc629);
constexpr Color Wood = Color::Hex(0x8a552e);

/// Faces lean back by this many degrees, towards the camera above.
constexpr float FaceTilt = -32;

/// A scowling pair.
MeshKit Eyes(float spacing, float radius, Color white = White) {
    // Quads and discs lie flat, facing up, until a quarter turn about x makes them face +z. The
    // brow gets that turn in its own kit, so that the later roll of 22 degrees tilts it within the
    // plane of the face.
    MeshKit brow;
    brow.Quad({radius * 1.9f, radius * 0.5f}, Dark).Turn(90, 0, 0);
    MeshKit eye;
    // Scaled before it is turned, when y is still the depth and z the height: the eye becomes 0.7
    // as deep and 1.12 times as tall.
    eye.Dome(radius, white).Scale(1, 0.7f, 1.12f).Turn(90, 0, 0).At(spacing, 0, 0).Glow(0.45f);
    // Just ahead of the flattened dome, 0.72 of the radius against 0.7, and a little nearer the
    // nose than the white.
    eye.Disc(radius * 0.52f, Dark, 8).Turn(90, 0, 0).At(spacing * 0.88f, -radius * 0.1f, radius * 0.72f);
    eye.Add(brow).Turn(0, 0, 22).At(spacing, radius * 0.92f, radius * 0.74f);
    return MeshKit().Add(eye).MirrorX();
}

/// An open grin with two fangs.
MeshKit Grin(float width) {
    MeshKit grin;
    // The outline is one unit wide, so the final scale is the real width: 0.4 gives a mouth 0.4
    // wide and 0.38 * 0.4 = 0.152 deep. The turn sends the second coordinate downwards, which
    // makes the straight edge the upper lip. The fangs lie 0.02 above the mouth beforehand and so
    // end up in front of it.
    grin.Polygon({{-0.5f, 0}, {0.5f, 0}, {0.3f, 0.3f}, {0, 0.38f}, {-0.3f, 0.3f}}, Dark);
    grin.Polygon({{0.1f, 0}, {0.36f, 0}, {0.23f, 0.24f}}, White).At(0, 0.02f, 0).MirrorX().Glow(0.4f);
    return MeshKit().Add(grin).Scale(width).Turn(90, 0, 0);
}

/// The common foot soldier: round, horned, and blue to stand out from the red route.
MeshPtr Imp() {
    const Color skin = Color::Hex(0x3d8bff);
    MeshKit kit;
    kit.Ellipsoid({0.52f, 0.52f, 0.48f}, skin, 10).At(0, 0.66f, 0).Gradient(Color::Hex(0x2440c8));
    kit.Add(Eyes(0.19f, 0.17f)).Turn(FaceTilt, 0, 0).At(0, 0.9f, 0.36f);
    // The belly reaches z = 0.48, so the grin clears it by 0.01. Move or fatten the belly and the
    // grin has to follow.
    kit.Add(Grin(0.4f)).At(0, 0.68f, 0.49f);
    kit.Cone(0.13f, 0, 0.42f, Ivory, 5).Turn(0, 0, -28).At(0.34f, 1.22f, -0.04f).MirrorX();
    kit.Sphere(0.14f, skin, 6).At(0.56f, 0.52f, 0.1f).MirrorX();
    kit.Cone(0.1f, 0, 0.5f, skin.Shaded(0.8f), 4).Turn(-55, 0, 0).At(0, 0.55f, -0.6f);
    return kit.Build();
}

/// The runner: a yellow bird, all beak and crest.
MeshPtr Bird() {
    const Color feathers = Color::Hex(0xffd92e);
    const Color orange = Color::Hex(0xff7a1a);
    MeshKit kit;
    kit.Ellipsoid({0.42f, 0.52f, 0.46f}, feathers, 10).At(0, 0.72f, 0).Gradient(Color::Hex(0xffa41f));
    kit.Add(Eyes(0.17f, 0.16f)).Turn(FaceTilt, 0, 0).At(0, 0.99f, 0.32f);
    // 90 degrees would point the beak straight ahead; 98 lets it dip a little.
    kit.Cone(0.18f, 0, 0.45f, orange, 4).Turn(98, 0, 0).At(0, 0.74f, 0.62f).Flat();
    for (int i = 0; i < 3; ++i) {
        const float back = static_cast<float>(i);
        // Each feather leans 26 degrees further back and drops by the square of its index, to
        // follow the round of the head: the first is at y = 1.38 and leans 12 degrees, the last is
        // at 1.38 - 0.28 = 1.1 and leans 64.
        kit.Cone(0.12f, 0, 0.46f, Color::Hex(0xf0323c), 4).Turn(-12 - 26 * back, 0, 0);
        kit.At(0, 1.38f - 0.07f * back * back, -0.04f - 0.21f * back);
    }
    kit.Extrude({{0, 0.2f}, {0, -0.2f}, {0.3f, -0.42f}, {0.44f, -0.3f}, {0.36f, -0.05f}}, 0.08f, orange);
    // Lays the upright outline almost flat, so that its lower end sweeps backwards as the tip of
    // the wing.
    kit.Turn(70, 0, 18).At(0.36f, 0.74f, -0.02f).MirrorX();
    kit.Cone(0.2f, 0, 0.5f, orange, 4).Scale(1, 1, 0.4f).Turn(-62, 0, 0).At(0, 0.66f, -0.6f);
    return kit.Build();
}

/// A walking toadstool under a wide purple cap.
MeshPtr Toadstool() {
    MeshKit cap;
    cap.Lathe({{0, 0}, {0.56f, 0}, {0.54f, 0.16f}, {0.34f, 0.38f}, {0, 0.46f}}, Color::Hex(0xb04df5), 10);
    cap.Gradient(Color::Hex(0x7a2bd1));
    // The cap's side falls 0.22 over a run of 0.2, a slope of about 47 degrees, so the spot is
    // turned by as much and lifted about 0.02 off it. Change the profile and both numbers must
    // change too.
    cap.Disc(0.11f, Ivory, 6).Turn(47, 0, 0).At(0, 0.285f, 0.445f).Around(5);
    cap.Disc(0.13f, Ivory, 6).At(0, 0.465f, 0);

    MeshKit kit;
    kit.Ellipsoid({0.4f, 0.44f, 0.4f}, Color::Hex(0xffe6bd), 8).At(0, 0.54f, 0.06f).Gradient(Color::Hex(0xe0a87a));
    // Tips the cap back together with its spots, which bares the face.
    kit.Add(cap).Turn(-30, 0, 0).At(0, 0.86f, -0.18f);
    kit.Add(Eyes(0.15f, 0.13f)).Turn(FaceTilt + 8, 0, 0).At(0, 0.68f, 0.4f);
    kit.Add(Grin(0.3f)).At(0, 0.5f, 0.47f);
    return kit.Build();
}

/// A tin knight with a plume, a shield and a spear.
MeshPtr Knight() {
    const Color steel = Color::Hex(0xc4cfe6);
    const Color livery = Color::Hex(0x2e3350);
    MeshKit visor;
    visor.Box({0.56f, 0.24f, 0.12f}, Dark, 0);
    // The box is 0.12 deep, so its front is at 0.06 and the glowing eyes lie 0.005 before it.
    visor.Disc(0.075f, Color::Hex(0xffe14d), 6).Turn(90, 0, 0).At(0.13f, 0, 0.065f).MirrorX().Glow();

    MeshKit kit;
    kit.Cone(0.42f, 0.34f, 0.4f, livery, 8).At(0, 0.34f, 0);
    kit.Lathe({{0, 0}, {0.42f, 0}, {0.41f, 0.3f}, {0.27f, 0.54f}, {0, 0.62f}}, steel, 10).At(0, 0.52f, 0);
    kit.Gradient(Color::Hex(0x76819f));
    kit.Add(visor).Turn(FaceTilt + 6, 0, 0).At(0, 0.86f, 0.34f);
    kit.Ellipsoid({0.1f, 0.2f, 0.32f}, Color::Hex(0xff3d8b), 6).At(0, 1.22f, -0.12f);
    kit.Cylinder(0.26f, 0.07f, livery, 8, 0).Turn(62, -25, 0).At(-0.4f, 0.5f, 0.32f);
    // Shares the shield's turn and sits about half the shield's thickness out from its centre, so
    // that the boss stays on the face. Turn or move the two together.
    kit.Dome(0.11f, Gold, 6).Turn(62, -25, 0).At(-0.41f, 0.52f, 0.35f);
    kit.Rod({0.48f, 0.2f, 0.14f}, {0.48f, 1.15f, 0.24f}, 0.04f, Wood, 4);
    // Cones are centred on their height, so this one starts at y = 1.13 and overlaps the shaft,
    // which ends at 1.15.
    kit.Cone(0.1f, 0, 0.3f, steel, 4).At(0.48f, 1.28f, 0.25f);
    return kit.Build();
}

/// A square-jawed teal ogre with tusks and a club.
MeshPtr Ogre() {
    const Color skin = Color::Hex(0x22b5b0);
    MeshKit kit;
    kit.Box({0.76f, 0.76f, 0.62f}, skin, 0.17f).At(0, 0.6f, 0).Gradient(Color::Hex(0x16718c));
    // 0.02 larger than the body both ways, so that the belt stands proud instead of sharing its
    // faces.
    kit.Box({0.78f, 0.16f, 0.64f}, Wood, 0).At(0, 0.28f, 0);
    kit.Box({0.52f, 0.18f, 0.2f}, skin.Shaded(0.8f), 0).At(0, 0.53f, 0.33f);
    kit.Cone(0.06f, 0, 0.24f, Ivory, 4).At(0.2f, 0.72f, 0.39f).MirrorX().Glow(0.3f);
    kit.Add(Eyes(0.13f, 0.11f, Color::Hex(0xfff0a0))).Turn(FaceTilt - 8, 0, 0).At(0, 0.88f, 0.25f);
    kit.Cone(0.13f, 0, 0.26f, Color::Hex(0xff8a2b), 4).Scale(0.7f, 1, 1.7f).At(0, 1.08f, -0.06f);
    kit.Ellipsoid({0.14f, 0.24f, 0.15f}, skin, 6).At(0.45f, 0.52f, 0.06f).MirrorX();
    // The thin end is the lower one, where the club is held.
    kit.Cone(0.05f, 0.13f, 0.62f, Wood, 6).Turn(28, 0, 0).At(0.46f, 0.74f, 0.3f);
    return kit.Build();
}

/// The boss: a dark king with a crown and a red cloak.
MeshPtr King() {
    const Color hide = Color::Hex(0x5b3f9e);
    MeshKit crown;
    crown.Cylinder(0.23f, 0.12f, Gold, 8, 0).Glow(0.2f);
    crown.Cone(0.08f, 0, 0.2f, Gold, 3).At(0, 0.15f, 0.18f).Around(5).Glow(0.2f);
    crown.Disc(0.17f, Color::Hex(0xe02444), 8).At(0, 0.065f, 0);

    MeshKit kit;
    kit.Ellipsoid({0.44f, 0.48f, 0.41f}, hide, 10).At(0, 0.62f, 0).Gradient(Color::Hex(0x2c1d57));
    // Flattened and set back, the cloak reaches only z = 0.2 in front, inside the body, but -0.55
    // behind, where the body ends at -0.41.
    kit.Cone(0.5f, 0.36f, 0.62f, Color::Hex(0xe02444), 8).Scale(1, 1, 0.75f).At(0, 0.48f, -0.17f);
    kit.Add(Eyes(0.16f, 0.13f, Color::Hex(0xffd83d))).Turn(FaceTilt, 0, 0).At(0, 0.84f, 0.31f);
    kit.Add(Grin(0.42f)).At(0, 0.66f, 0.42f);
    kit.Add(crown).Turn(-12, 0, 0).At(0, 1.11f, -0.05f);
    kit.Cone(0.1f, 0, 0.34f, Ivory, 5).Turn(0, 0, -58).At(0.46f, 0.96f, 0).MirrorX();
    kit.Sphere(0.12f, Gold, 6).At(0.45f, 0.5f, 0.18f).MirrorX();
    return kit.Build();
}

/// A crowd's shadows would otherwise cost as many triangles as the crowd.
MeshPtr WithRoundShadow(const MeshPtr& body) {
    // One coarse ellipsoid, built once, stands in for the shadows of five bodies. The king is not
    // wrapped and casts his own shape.
    static const MeshPtr core = MeshKit().Ellipsoid({0.39f, 0.42f, 0.33f}, White, 6).At(0, 0.62f, 0).Build();
    return body->WithShadowOf(core);
}

}  // namespace

MeshPtr EnemyBodyMesh(EnemyType type) {
    // In the order of the enumeration.
    static const std::array meshes{WithRoundShadow(Imp()),    WithRoundShadow(Toadstool()),
                                   WithRoundShadow(Knight()), King(),
                                   WithRoundShadow(Ogre()),   WithRoundShadow(Bird())};
    // Throws std::out_of_range for a value past the sixth, so a new type needs its mesh in the
    // array, at the matching place.
    return meshes.at(static_cast<std::size_t>(type));
}

MeshPtr EnemyFootMesh() {
    // The empty kit as shadow shape means that feet cast none.
    static const MeshPtr foot =
        MeshKit().Dome(0.16f, Color::Hex(0x6b4040), 6).Scale(1.1f, 1.4f, 1.3f).Build()->WithShadowOf(MeshKit().Build());
    return foot;
}

}  // namespace content
