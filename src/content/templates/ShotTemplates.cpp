/*
 * Builds templates for what towers fire: bullets, mortar shells with the burning area they leave,
 * and the beam and flash of a tesla. A builder joins a game component with its looks, made of
 * meshes, trails, lines or particle layers. A shell carries the template of its burning area, so
 * callers need not supply one. The bullet speed is read from the tower table when a bullet is
 * built, not when its template is made.
 */
#include "content/templates/ShotTemplates.h"

#include "content/models/TowerModels.h"
#include "content/templates/ParticleLayers.h"
#include "content/templates/TowerTable.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/towers/Bullet.h"
#include "game/towers/MortarBullet.h"
#include "game/towers/MortarExplosionArea.h"
#include "game/towers/TeslaParticlePool.h"

namespace content {
namespace {

constexpr Color Lightning = Color::Hex(0x7de8ff);
constexpr Color Blaze = Color::Hex(0xffc23a);

void AddTrail(Object& object, Color color, float width, float seconds) {
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = seconds;
    trail.startWidth = width;
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
}

/// One patch that lies on the ground for as long as the area lasts.
ParticleStyle Patch(Color color, float size, float additive) {
    // The curves count in shares of life, and no lifetime is set here: over 4 s the patch is at
    // full size after 0.24 s and starts to fade at 3 s.
    return {.burst = 1,
            .facing = ParticleFacing::Ground,
            .size = size,
            .sizeOverLife = {{0, 0.4f}, {0.06f, 1}},
            .startColor = color,
            .alphaOverLife = {{0.75f, 1}, {1, 0}},
            .additive = additive};
}

/// Flames that are all born with the area and flicker for as long as it lasts.
ParticleStyle Embers(int count, float size, std::vector<Color> palette) {
    // Sizes run from 60% of `size` upwards: 0.42 gives about 0.25 to 0.42. The flicker lies in the
    // size curve, so it stretches with the lifetime; alpha stays at 1 and the flames vanish by
    // shrinking to 0.
    return {.burst = count,
            .emitter = Emitter::Cone,
            .radius = 0.8f,
            .shape = ParticleShape::Flame,
            .size = {size * 0.6f, size},
            .stretch = 1.3f,
            .sizeOverLife = {{0, 0},
                             {0.1f, 1},
                             {0.2f, 0.7f},
                             {0.3f, 1.05f},
                             {0.4f, 0.7f},
                             {0.5f, 1},
                             {0.6f, 0.65f},
                             {0.7f, 0.9f},
                             {0.85f, 0.55f},
                             {1, 0}},
            .angle = {-12, 12},
            .palette = std::move(palette),
            .alphaOverLife = {{0, 1}}};
}

/// Made for a radius of 1.
Template<MortarExplosionArea> BurningAreaTemplate() {
    return {"BurningArea", [](Object& root) {
                using namespace layers;
                const Vec3 ground = Up * 0.12f;
                // These layers are handed to the area, because they last as long as it does; the
                // blast below is not in the list and keeps its own short times.
                root.Add<MortarExplosionArea>().GroundParticles = {
                    Add(root, Patch(Color::Hex(0x2a1410), 3.0f, 0), ground),
                    Add(root, Patch(Color::Hex(0x2a1410), 2.8f, 0), ground),
                    Add(root, Patch(Color::Hex(0xff5a10, 0.9f), 1.9f, 0.15f), ground),
                    Add(root, Embers(20, 0.42f, {Blaze, Color::Hex(0xff8a20), Color::Hex(0xff5a1c)}), Up * 0.22f),
                };
                // One blast in layers: the flash is gone after 0.16 s, while the smoke comes in
                // 0.1 s late and lasts longest.
                for (const ParticleStyle& style :
                     {Shockwave(White, 3), Smoke(5, 0.7f), Fireball(11, 0.8f), Flash(Blaze, 3)}) {
                    Add(root, style, Up * 0.15f);
                }
            }};
}

}  // namespace

Template<Bullet> BulletTemplate(BulletType type) {
    // The type is fixed in the template: it picks the mesh and the trail colour, while
    // `bulletTypes` holds the same four for every bullet.
    return {"Bullet", [type](Object& root) {
                Bullet& bullet = root.Add<Bullet>();
                bullet._speed = TowerTable::Get().bulletSpeed;
                bullet.bulletTypes = {BulletType::usual, BulletType::fire, BulletType::freeze, BulletType::poison};
                root.Add<MeshRenderer>(BulletMesh(type), Material::Make({.castShadows = false}));
                AddTrail(root, BulletColor(type).WithAlpha(0.85f), 0.34f, 0.1f);
            }};
}

Template<MortarBullet> ShellTemplate() {
    return {"Shell", [](Object& root) {
                MortarBullet& shell = root.Add<MortarBullet>();
                shell._curve = {{0, 0}, {1, 1}};
                shell._explosionArea = BurningAreaTemplate();
                AddModel(root, "Model", ShellMesh(), Up * 0.3f);
                AddTrail(root, Blaze, 0.6f, 0.16f);
            }};
}

Template<TeslaParticle> TeslaBeamTemplate() {
    // Made once, outside the builder, so all beams of this template share one material.
    const MaterialPtr bolt = Material::Make({.lit = false,
                                             .blend = Blend::Alpha,
                                             .onTop = true,
                                             .order = 5,
                                             .texture = "textures/lightning.svg",
                                             .speed = 7});
    return {"TeslaBeam", [bolt](Object& root) {
                LineRenderer& line = root.Add<LineRenderer>(bolt);
                line.SetWidth(1.2f);
                line.textureScale = {0.33f, 1};
                root.Add<TeslaParticle>().Line = line;
            }};
}

Template<TeslaParticle> TeslaFlashTemplate() {
    return {"TeslaFlash", [](Object& root) {
                // No `Line` is set here; two particle layers make the picture, a flash of 0.16 s
                // and sparks at a speed of 6.3 to 10.8.
                root.Add<TeslaParticle>();
                layers::Add(root, layers::Flash(Lightning, 2.6f));
                layers::Add(root, layers::Sparks(White, 8, 9));
            }};
}

}  // namespace content
