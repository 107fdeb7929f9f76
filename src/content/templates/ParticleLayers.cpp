/*
 * Recipes for particle effects: a recipe only returns a `ParticleStyle` value, and nothing enters
 * the scene until `Add` hangs one on a parent as a child. Some build on others: `Dust`, `Smoke`
 * and `Fireball` start from `Puffs`, and `Splash` from `Debris`, then overwrite fields, so a
 * change to a base reaches them too. Curves are keyed by the share of a particle's life, from 0 to
 * 1.
 */
#include "content/templates/ParticleLayers.h"

namespace content::layers {
namespace {

// Swells from 45% to full size in the first quarter of life, then shrinks to a tenth.
const Curve Billow{{0, 0.45f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0.1f}};
const Curve Dwindle{{0.5f, 1}, {1, 0}};
// Fades in the last 15% of life only: a particle of 0.4 s starts to fade at 0.34 s.
const Curve Solid{{0.85f, 1}, {1, 0}};
const Between AnyAngle{0, 360};

// A spread that leans low: 10 gives 7 to 12.
Between Around(float value) {
    return {value * 0.7f, value * 1.2f};
}

}  // namespace

ParticleStyle Flash(Color color, float size) {
    return {.burst = 1,
            .lifetime = 0.16f,
            .size = size,
            .sizeOverLife = {{0, 0.6f}, {0.4f, 1}},
            .startColor = color,
            .alphaOverLife = {{0.3f, 1}, {1, 0}},
            .additive = 0.6f};
}

ParticleStyle Shockwave(Color color, float size) {
    // The ring reaches 78% of its size in the first 35% of its life, 0.14 s, and slows for the
    // rest; the fade starts at 0.1 s.
    return {.burst = 1,
            .lifetime = 0.4f,
            .shape = ParticleShape::Ring,
            .facing = ParticleFacing::Ground,
            .size = size,
            .sizeOverLife = {{0, 0.15f}, {0.35f, 0.78f}, {1, 1}},
            .startColor = color,
            .alphaOverLife = {{0.25f, 1}, {1, 0}},
            .additive = 0.3f};
}

// Speed and birth radius follow from `size`: a size of 0.8 gives a speed of 2.8 to 4.8 and a
// radius of 0.2. The strong drag then brings the clouds to a stop.
ParticleStyle Puffs(Color color, int count, float size) {
    return {.burst = count,
            .radius = size * 0.25f,
            .lifetime = {0.35f, 0.55f},
            .speed = Around(size * 5),
            .drift = Up * 0.6f,
            .drag = 7,
            .shape = ParticleShape::Smoke,
            .size = Around(size),
            .sizeOverLife = Billow,
            .angle = AnyAngle,
            .spin = {-90, 90},
            .startColor = color,
            .alphaOverLife = Solid};
}

ParticleStyle Dust(Color color, int count, float size, float radius) {
    ParticleStyle style = Puffs(color, count, size);
    style.emitter = Emitter::Circle;
    // Replaces the radius that `Puffs` took from the size; the speed still depends on the size.
    style.radius = radius;
    style.lifetime = {0.45f, 0.7f};
    return style;
}

ParticleStyle Smoke(int count, float size) {
    ParticleStyle style = Puffs(Color::Hex(0x6c6672, 0.85f), count, size);
    // Holds the smoke back, so that a flash or fireball started with it shows first.
    style.delay = 0.1f;
    style.emitter = Emitter::Hemisphere;
    style.lifetime = {0.7f, 1.1f};
    style.drift = Up * 2.2f;
    return style;
}

ParticleStyle Fireball(int count, float size) {
    ParticleStyle style = Puffs(White, count, size);
    style.emitter = Emitter::Hemisphere;
    style.drift = Up * 2.0f;
    style.colorOverLife = {Color::Hex(0xfffbd0), Color::Hex(0xffc828), Color::Hex(0xff6a1a), Color::Hex(0x8a3a2c)};
    style.additive = 0.15f;
    return style;
}

ParticleStyle Sparks(Color color, int count, float speed) {
    return {.burst = count,
            .lifetime = {0.2f, 0.45f},
            .speed = Around(speed),
            .gravity = 6,
            .drag = 3.5f,
            .shape = ParticleShape::Disc,
            .facing = ParticleFacing::Velocity,
            .size = {0.1f, 0.17f},
            .stretch = 3.5f,
            .sizeOverLife = Dwindle,
            .startColor = color,
            .alphaOverLife = Solid,
            .additive = 0.4f};
}

ParticleStyle Stars(Color color, int count, float speed) {
    return {.burst = count,
            .emitter = Emitter::Hemisphere,
            .radius = 0.3f,
            .lifetime = {0.5f, 0.85f},
            .speed = Around(speed),
            .gravity = 6,
            .drag = 3,
            .shape = ParticleShape::Star,
            .size = {0.45f, 0.8f},
            .sizeOverLife = Dwindle,
            .angle = AnyAngle,
            .spin = {-260, 260},
            .startColor = color,
            .alphaOverLife = Solid};
}

ParticleStyle Debris(std::vector<Color> palette, int count, float size, float speed) {
    return {.burst = count,
            .emitter = Emitter::Cone,
            .radius = size * 1.5f,
            .coneAngle = 50,
            .lifetime = {0.55f, 0.85f},
            .speed = Around(speed),
            .gravity = 26,
            .shape = ParticleShape::Square,
            .facing = ParticleFacing::Tumble,
            .size = Around(size),
            .sizeOverLife = {{0.7f, 1}, {1, 0}},
            .angle = AnyAngle,
            .spin = {-500, 500},
            .palette = std::move(palette),
            .alphaOverLife = Solid};
}

ParticleStyle Splash(Color color, int count, float speed) {
    ParticleStyle style = Debris({color, color.Shaded(0.8f)}, count, 0.28f, speed);
    style.shape = ParticleShape::Disc;
    style.facing = ParticleFacing::Velocity;
    style.stretch = 1.4f;
    // The drops point along their flight, so the random angle and spin of `Debris` must go, or
    // they would lie askew.
    style.angle = 0;
    style.spin = 0;
    return style;
}

ParticleStyle Flames(float rate, float size, float radius) {
    // About rate times lifetime flames are alive at once: 14 a second over 0.35 to 0.55 s makes 5
    // to 8. Speed follows the size, so larger flames also climb faster.
    return {.rate = rate,
            .loop = true,
            .emitter = Emitter::Cone,
            .radius = radius,
            .coneAngle = 6,
            .lifetime = {0.35f, 0.55f},
            .speed = Around(size * 2),
            .shape = ParticleShape::Flame,
            .size = Around(size),
            .stretch = 1.3f,
            .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0.15f}},
            .colorOverLife = {Color::Hex(0xffe75a), Color::Hex(0xff9420), Color::Hex(0xf0401c)},
            .alphaOverLife = Solid,
            .additive = 0.15f};
}

ParticleStyle Motes(Color color, ParticleShape shape, float rate, float size, float radius) {
    return {.rate = rate,
            .loop = true,
            .emitter = Emitter::Cone,
            .radius = radius,
            .coneAngle = 8,
            .lifetime = {0.6f, 1.0f},
            .speed = {1, 2},
            .shape = shape,
            .size = Around(size),
            .sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0.2f}},
            .startColor = color,
            .additive = 0.25f};
}

ParticleSystem& Add(Object& parent, ParticleStyle style, Vec3 localPosition) {
    // Layers all get the same name, so tell them apart by the returned reference, not by name.
    return parent.AddChild("Layer", localPosition).Add<ParticleSystem>(std::move(style));
}

}  // namespace content::layers
