/*
 * Lists the particle effects of the game and builds the popup for damage numbers. An effect is a
 * stack of particle styles, taken from the shared layers and tuned by colour, count and size.
 * Endless puts one particle system on the object for each style, and OneShot adds a timer that
 * removes the object afterwards. EffectTemplates ties these to the ParticleType values, while
 * MergeEffectTemplates makes one burst for each figure kind.
 */
#include "content/templates/EffectTemplates.h"

#include "content/clips/TowerClips.h"
#include "content/templates/FigureKinds.h"
#include "content/templates/ParticleLayers.h"
#include "content/ui/UiKit.h"
#include "game/effects/Particle.h"
#include "game/effects/TextPopup.h"

namespace content {
namespace {

using namespace layers;

constexpr Color Gold = Color::Hex(0xffd23c);
constexpr Color Ember = Color::Hex(0xff9a2a);
constexpr Color Cream = Color::Hex(0xfff6e2);
constexpr Color Sand = Color::Hex(0xe2d3b8);
constexpr Color Ice = Color::Hex(0xbdf0ff);
constexpr Color Venom = Color::Hex(0x9be82c);
// Vectors of this kind can't be constexpr, so this palette and the next are filled at program
// start. Code that runs during static initialisation elsewhere can't count on them.
const std::vector<Color> Masonry{Color::Hex(0xe8e2d6), Color::Hex(0xb5b0b4), Color::Hex(0x8a8694)};
const std::vector<Color> Earth{Color::Hex(0x7a5236), Color::Hex(0x4a3c3a), Color::Hex(0xa87848)};

Template<> Endless(std::string name, std::vector<ParticleStyle> styles, Vec3 offset = {}) {
    // The styles move into the lambda, so each instance is built from the same list. The offset
    // applies to all layers alike.
    return {std::move(name), [styles = std::move(styles), offset](Object& root) {
                for (const ParticleStyle& style : styles) Add(root, style, offset);
            }};
}

/// Removes itself once its last particle is gone.
Template<> OneShot(std::string name, std::vector<ParticleStyle> styles, Vec3 offset = {}) {
    // The list has to be measured here, because it is moved away in the return statement.
    float length = 0;
    // A layer is over after its delay plus its longest particle lifetime, and the slowest layer
    // decides. With layers of 0.5 and 0.12 + 0.6 seconds, the object stays for 0.72. This counts
    // on layers that emit in one burst: a looping style would be cut off.
    for (const ParticleStyle& style : styles) length = std::max(length, style.delay + style.lifetime.max);
    // With adds a further building step, so the timer joins the same root as the particle systems.
    return Endless(std::move(name), std::move(styles), offset).With([length](Object& root) {
        root.Add<Particle>().deleteTime = length;
    });
}

ParticleStyle Delayed(ParticleStyle style, float seconds) {
    style.delay = seconds;
    return style;
}

Template<> SpikeDeath(Color body, float size) {
    return OneShot("SpikeDeath", {Splash(body, static_cast<int>(14 * size), 8.0f), Sparks(White, 6, 9),
                                  Debris({body, body.Shaded(0.7f)}, 5, 0.32f * size, 8)});
}

Template<> MergeBurst(Color color) {
    // The white ring starts 0.12 seconds after the coloured one, so the two read as separate
    // waves. The colour fills two of the three debris entries, white the third.
    return OneShot("MergeBurst", {Shockwave(color, 9), Delayed(Shockwave(White, 6.5f), 0.12f), Stars(Gold, 12, 12),
                                  Debris({color, color, White}, 20, 0.32f, 13)});
}

}  // namespace

std::vector<ParticleInfo> EffectTemplates() {
    using enum ParticleType;
    const Vec3 mergeOffset{-1, -0.6f, -1};  // A merge plays its flash one unit off the cannon on every axis.
    const Vec3 aboveGround = Up * 0.3f;
    // Rows made with Endless (FireEffect, FreezeEffect, PoisonEffect and SpecialGridParticleLoop)
    // get no timer, so whoever spawns one has to end it. The OneShot rows clean up after
    // themselves. The name in a row is the template's own and often differs from the enum value,
    // so look effects up by type.
    return {
        {EnemyDeath, OneShot("EnemyDeath", {Puffs(Cream, 8, 1.2f), Stars(Gold, 3, 7)}, Up * -0.6f)},
        {Merge1, OneShot("Merge1", {Shockwave(White, 6), Stars(White, 12, 10), Flash(White, 4)})},
        {Merge2,
         OneShot("Merge2", {Dust(Cream, 10, 0.9f, 0.8f), Flash(Gold, 5.5f), Sparks(Gold, 16, 13)}, mergeOffset)},
        {CastleGetDamage,
         OneShot("CastleHit",
                 {Puffs(Sand, 7, 1.3f), Flash(theme::Red, 5), Debris(Masonry, 10, 0.4f, 10), Sparks(Ember, 8, 12)},
                 Up * 2.0f)},
        {CastleDestroy, OneShot("CastleFall",
                                {Shockwave(Cream, 14), Dust(Sand, 18, 2.2f, 1.8f), Smoke(10, 2.6f), Fireball(12, 2.4f),
                                 Flash(Gold, 10), Debris(Masonry, 32, 0.6f, 15)},
                                Up * 0.8f)},
        {FireEffect, Endless("Burning", {Flames(14, 0.85f, 0.4f)}, {0, 1.1f, -0.3f})},
        {FreezeEffect, Endless("Frozen", {Motes(Ice, ParticleShape::Sparkle, 8, 0.6f, 0.6f)}, aboveGround)},
        {PoisonEffect, Endless("Poisoned", {Motes(Venom, ParticleShape::Ring, 7, 0.45f, 0.6f)}, aboveGround)},
        {SpecialGridParticle,
         OneShot("CellAwakes", {Shockwave(Gold, 5), Stars(Gold, 7, 8), Sparks(White, 10, 9)}, aboveGround)},
        {SpecialGridParticleLoop,
         Endless("CellGlitter", {Motes(Gold, ParticleShape::Sparkle, 7, 0.6f, 0.9f)}, aboveGround)},
        {HammerDestroy,
         OneShot("HammerBlow",
                 {Shockwave(White, 6), Dust(Sand, 10, 1.2f, 0.7f), Debris(Masonry, 16, 0.5f, 11), Stars(Gold, 5, 9)},
                 aboveGround)},
        {MineExplosion, OneShot("MineBlast",
                                {Shockwave(Cream, 9), Smoke(6, 1.7f), Fireball(11, 1.7f), Flash(Gold, 7),
                                 Debris(Earth, 12, 0.35f, 13), Sparks(Gold, 14, 16)},
                                aboveGround)},
        {EnemyDeathOnSpike0, SpikeDeath(Color::Hex(0xff4d4d), 1.0f)},
        {EnemyDeathOnSpike1, SpikeDeath(Color::Hex(0xb04df5), 1.3f)},
        {EnemyDeathOnSpike2, SpikeDeath(Color::Hex(0x8fa4e6), 1.5f)},
        {EnemyDeathOnSpike3, SpikeDeath(Color::Hex(0x22b5b0), 2.0f)},
        {EnemyDeathOnSpike4, SpikeDeath(Color::Hex(0x5b3f9e), 2.3f)},
        {EnemyDeathOnSpike5, SpikeDeath(Color::Hex(0xffd92e), 1.0f)},
        {LavaExplosion,
         OneShot("LavaBurst", {Shockwave(Ember, 5), Smoke(4, 1.2f), Fireball(6, 1.1f), Splash(Ember, 18, 11)},
                 aboveGround)},
    };
}

std::vector<Template<>> MergeEffectTemplates() {
    std::vector<Template<>> effects;
    // A burst's place in the result is its kind's place in LoadFigureKinds, so that list must stay
    // in ID order with no gaps for ID - 1 to find the right colour.
    for (const FigureKind& kind : LoadFigureKinds()) effects.push_back(MergeBurst(kind.Color));
    return effects;
}

Template<TextPopup> PopupTemplate(PopupType type) {
    // Only CritDamage gets the larger orange text. Any other type falls back to the plain white
    // popup, and both share the layout below.
    const bool critical = type == PopupType::CritDamage;
    return {critical ? "CritPopup" : "DamagePopup", [critical](Object& root) {
                TextPopup& popup = root.Add<TextPopup>();
                Object& canvas = ui::WorldCanvas(root, "Canvas", {}, {260, 90});
                // The group sits on the canvas, above the text, so one alpha value fades the whole
                // popup.
                popup.Fade = canvas.Add<CanvasGroup>();
                popup.StartPoint = canvas.AddChild("StartPoint");
                // The end lies 120 canvas units above the start. TextPopup gets both as objects,
                // so the path can be changed here without touching its code.
                popup.EndPoint = canvas.AddChild("EndPoint", Up * 120.0f);
                popup.Move = ui::Node(canvas, "Move");
                popup.Text = ui::Text(*popup.Move, "Text", ui::Fill(), "", critical ? theme::TextL : theme::TextM,
                                      critical ? theme::Orange : White);
                // The pop animation sits on the text, while travel belongs to its parent, Move.
                // Keeping them on separate objects stops one from overwriting the other's
                // transform.
                popup.Text->GetObject().Add<Animator>(PopupPopClips());
            }};
}

}  // namespace content
