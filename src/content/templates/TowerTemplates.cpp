/*
 * Assembles the cannon, the mortar and the Tesla tower as trees of objects, along with the trail
 * and dust of a cannon's drop. Each tower's builder adds its component first, copies the numbers
 * from TowerTable into it, then hangs models, animators, signs and a boost aura under the root and
 * stores them in the component's fields. Attack handlers beside the cannon's and mortar's
 * animators are bound to Attack on their tower. Signs, auras and muzzle flames start inactive and
 * range rings start with zero alpha, so they stay unseen until something reveals them through
 * those fields.
 */
#include "content/templates/TowerTemplates.h"

#include "content/clips/TowerClips.h"
#include "content/models/TowerModels.h"
#include "content/templates/ParticleLayers.h"
#include "content/templates/ShotTemplates.h"
#include "content/templates/TowerTable.h"
#include "content/ui/UiKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/effects/Particle.h"
#include "game/sheets/ConverterSheetData.h"
#include "game/towers/AttackHandler.h"
#include "game/towers/Cannon.h"
#include "game/towers/Mortar.h"
#include "game/towers/TeslaModule.h"

namespace content {
namespace {

constexpr Color Blaze = Color::Hex(0xffc23a);
constexpr Color Lightning = Color::Hex(0x7de8ff);
constexpr Color Cloud = Color::Hex(0xfff6e8);
// A tower's foot is BrickSink + BrickHeight up, so taking that from the ring's height gives an
// offset that puts the ring just over the ground.
constexpr float Ground = RangeRingHeight - (BrickSink + BrickHeight);  // From a tower's foot.
const Vec3 RestingTurn{0, 140, 0};  // Three-quarters towards the player, which shows the barrels best.
// Starts slowly and catches up: 0.3 of the way at half time, all of it at the end. The mortar and
// the Tesla tower share it.
const Curve Drop{{0, 0}, {0.5f, 0.3f}, {1, 1}};

// One material serves all the models that use it, so a change to it would show on every tower.
const MaterialPtr& Enamel() {
    static const MaterialPtr material = Material::Make({.gloss = 0.55f});
    return material;
}

/// A bobbing label that starts hidden and faces the camera however the tower turns. Its first child may be scaled.
Object& AddSign(Object& parent, std::string name, float height, std::string text, Vec2 size, Color color) {
    Object& sign = parent.AddChild(std::move(name), Up * height);
    // The animator sits on Bob, below Size, so scaling Size doesn't compete with the clip.
    Object& bob = sign.AddChild("Size").AddChild("Bob");
    bob.Add<Animator>(SignBobClips());
    Object& canvas = ui::WorldCanvas(bob, "Canvas", {}, size);
    canvas.Get<Canvas>()->faceCamera = true;
    ui::Picture(canvas, "Edge", ui::Fill(-4), "pill", White);
    ui::Picture(canvas, "Face", ui::Fill(), "pill", color);
    ui::Text(canvas, "Text", ui::Fill(9, 0, 9, 0), std::move(text), theme::TextS);
    sign.SetActive(false);
    return sign;
}

Object& AddTooFarSign(Object& tower, float height) {
    return AddSign(tower, "TooFar", height, "Too far", {108, 42}, theme::Red);
}

// Starts at zero scale as well as inactive, so showing it takes both activation and a scale above
// zero. The foot height is for towers whose origin isn't at their foot: -0.5 puts the aura at
// -0.4.
Object& AddBoostAura(Object& tower, float footHeight = 0) {
    Object& aura = tower.AddChild("BoostAura", Up * (footHeight + 0.1f));
    ParticleStyle pulse = layers::Shockwave(Blaze, 3.6f);
    // Both layers start from a preset and change only their own copy. This one repeats every 0.4
    // seconds for as long as the aura is active.
    pulse.loop = true;
    pulse.duration = 0.4f;
    layers::Add(aura, pulse);
    ParticleStyle streaks = layers::Motes(Blaze, ParticleShape::Sparkle, 12, 0.6f, 1.1f);
    streaks.emitter = Emitter::Cone;
    streaks.speed = {2.5f, 4};
    layers::Add(aura, streaks);
    aura.SetLocalScale(0);
    aura.SetActive(false);
    return aura;
}

/// Its shots start here, so it must not hang under an animated part.
ParticleSystem& AddMuzzle(Object& visual, Vec3 position) {
    // Playing on enable is off, so activating a level's visual doesn't set off a muzzle flash. The
    // burst has to be played explicitly.
    return visual.AddChild("Muzzle", position)
        .Add<ParticleSystem>(ParticleStyle{
            .burst = 2,
            .duration = 0.05f,
            .playOnEnable = false,
            .radius = 0.1f,
            .lifetime = {0.1f, 0.2f},
            .shape = ParticleShape::Star,
            .size = {0.7f, 1.15f},
            .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.2f}},
            .angle = {0, 360},
            .colorOverLife = {Color::Hex(0xffec70), theme::Orange, Color::Hex(0xf0501c)},
            .additive = 0.05f,
        });
}

// Call it once for each level, in rising order. Every call appends one entry to each of the
// cannon's per-level lists, so level n is found at index n - 1 in all of them.
void AddCannonLevel(Cannon& cannon, int level) {
    const CannonModel& model = CannonModelOf(level);
    Object& visual = cannon.GetObject().AddChild(fmt::format("Level{}", level));
    MeshRenderer& body = AddModel(visual, "Body", model.body, {}, Enamel());
    // The barrels are a child of the body and follow its animation, while muzzles and flames hang
    // under the visual and stay still.
    AddModel(body.GetObject(), "Barrels", model.barrels, {}, Enamel());

    Animator& animator = body.GetObject().Add<Animator>(CannonClips());
    // The clip itself decides when the flames start and stop, by raising events with these names.
    animator.OnClipEvent.Add(&cannon, [&cannon](const std::string& name) {
        if (name == IgniteEvent) cannon.FireAnim();
        if (name == DouseEvent) cannon.OffFireAnim();
    });
    // Placed on the same object as the animator, it passes each attack on to the cannon.
    CannonAttackHandler& handler = body.GetObject().Add<CannonAttackHandler>();
    handler.cannon = cannon;
    handler._onAttack.Add(&cannon, &Cannon::Attack);

    auto& muzzles = cannon._attackPointList.emplace_back();
    Vec3 middle{0};
    for (const Vec3& position : model.muzzles) {
        muzzles.emplace_back(AddMuzzle(visual, position));
        // Adds up to the average position, provided that the model has as many muzzles as its
        // level: at level 2, muzzles at x = -0.5 and 0.5 give 0.
        middle += position / static_cast<float>(level);
    }
    Object& flames = layers::Add(visual, layers::Flames(14, 0.55f, 0.12f * level), middle).GetObject();
    flames.SetActive(false);

    cannon._levelVisuals.emplace_back(visual);
    cannon._animator.emplace_back(animator);
    cannon.cannonMeshes.emplace_back(body);
    cannon.fireParticles.emplace_back(flames);
    // All levels are built at once and only the first is shown, so a merge can switch visuals
    // without building anything.
    visual.SetActive(level == 1);
}

/// Shows nothing until its material is faded in.
Object& AddTowerRing(Object& parent, const MaterialPtr& material, float radius, Vec3 position = {}) {
    Object& ring = AddModel(parent, "Ring", RangeOutlineMesh(), position, material).GetObject();
    // The mesh is scaled directly by the radius, which relies on an outline of radius 1.
    ring.SetLocalScale(radius);
    return ring;
}

void AddMortarModel(Mortar& mortar) {
    const MortarModel& model = GetMortarModel();
    Object& visual = mortar.GetObject().AddChild("Visual");
    // Barrel and Base are siblings, so the barrel can turn while the base stays put. The resting
    // turn is on the barrel alone, unlike the cannon's, which is on the root.
    Object& barrel = AddModel(visual, "Barrel", model.cradle, {}, Enamel()).GetObject();
    barrel.SetLocalEuler(RestingTurn);
    AddModel(visual, "Base", model.base, {}, Enamel());
    Object& mount = barrel.AddChild("Mount", model.trunnions);
    mount.SetLocalEuler({model.tilt, 0, 0});
    AddModel(mount, "Tube", model.tube, {}, Enamel());

    // Placed at the tube's far end in the tilted space of the mount, so the point where shells
    // start follows both the tilt and the barrel's turn.
    Object& mouth = mount.AddChild("AttackPoint", Up * model.tubeLength);
    Object& blast = mouth.AddChild("MuzzleBlast", Up * 0.3f);
    layers::Add(blast, layers::Dust(Cloud, 7, 0.7f, 0.4f));
    layers::Add(blast, layers::Fireball(5, 0.9f));
    // Its layers start when the blast is activated, so it has to be inactive until the first shot.
    blast.SetActive(false);

    mortar._visual = visual;
    mortar._attackPoint = mouth;
    mortar.muzzleParticle = blast;
    mortar._animator = visual.Add<Animator>(MortarClips());
    visual.Add<MortarAttackHandler>()._onAttack.Add(&mortar, &Mortar::Attack);
}

void SetStats(Mortar& mortar, const TowerTable::MortarRow& row) {
    mortar.minMortarRange = row.minRange;
    mortar.maxMortarRange = row.maxRange;
    mortar.coolDown = row.cooldown;
    mortar.ProjectileMinDuration = row.minFlightTime;
    mortar.ProjectileMaxDuration = row.maxFlightTime;
    mortar._explosionDamage = row.damage;
    mortar._explosionRange = row.blastRadius;
    mortar.fireAreaRange = row.fireRadius;
    mortar.fireAreaDamage = row.fireDamage;
    mortar.fireAreaCoolDown = row.fireInterval;
    mortar.fireAreaLifeTime = row.fireDuration;
}

void SetStats(TeslaModule& tesla, const TowerTable::TeslaRow& row) {
    tesla.Range = row.range;
    tesla.Cooldown = row.cooldown;
    tesla.Damage = row.damage;
    tesla.ChainAttackCount = row.chainCount;
    tesla.ChainAttackRange = row.chainRange;
    tesla.ChainAttackDelay = row.chainDelay;
}

void BuildMortar(Object& root) {
    Mortar& mortar = root.Add<Mortar>();
    // Has to come before the rings below, whose radii depend on the mortar's ranges.
    SetStats(mortar, TowerTable::Get().mortar);
    AddMortarModel(mortar);
    mortar._bullet = ShellTemplate();
    mortar._curve = Drop;
    mortar.boostParticles = {AddBoostAura(root)};
    mortar.inactiveCannonText = AddTooFarSign(root, 3);

    constexpr float OutlineRadius = 4;
    // Both rings share this material, so one change of alpha fades them together. It belongs to
    // this mortar alone, so others don't fade with it.
    mortar.rangeMaterial = Material::Overlay(Blaze.WithAlpha(0));
    mortar.MinRangeOutline = root.AddChild("Range", Up * Ground);
    AddTowerRing(*mortar.MinRangeOutline, mortar.rangeMaterial, OutlineRadius);
    // The inner ring keeps the ratio of the two ranges, so a single scale on Range fits both. With
    // ranges of 4 and 16 its radius is 1, and a scale of 4 makes the rings 4 and 16. ReadRange
    // keeps the divisor at 3 or more.
    AddTowerRing(*mortar.MinRangeOutline, mortar.rangeMaterial,
                 OutlineRadius * mortar.minMortarRange / mortar.maxMortarRange);
}

void BuildTesla(Object& root) {
    // The coil comes to rest half a unit above its brick.
    constexpr float Foot = -0.5f;
    const TeslaModel& model = GetTeslaModel();
    TeslaModule& tesla = root.Add<TeslaModule>();
    SetStats(tesla, TowerTable::Get().tesla);

    Object& visual = AddModel(root, "Visual", model.coil, Up * Foot, Enamel()).GetObject();
    AddModel(visual, "Orb", model.orb, model.orbCenter, Enamel());
    visual.Add<Animator>(TeslaClips());
    ParticleStyle crackle = layers::Motes(Lightning, ParticleShape::Sparkle, 9, 0.55f, 0.6f);
    crackle.emitter = Emitter::Sphere;
    crackle.lifetime = {0.2f, 0.4f};
    // The crackle's own object doubles as the start point, at the centre of the orb. As a child of
    // the visual it moves with the coil.
    tesla.StartPoint = layers::Add(visual, crackle, model.orbCenter).GetObject();

    tesla.Visual = visual;
    tesla._curve = Drop;
    tesla.BoostParticles = {AddBoostAura(root, Foot)};
    tesla.InactiveCannonText = AddTooFarSign(root, 3.8f);
    tesla.rangeMaterial = Material::Overlay(Lightning.WithAlpha(0));
    // The ring hangs directly under the root and takes the range as its radius, unlike the
    // mortar's. Foot is added because the root is half a unit above the coil's foot.
    AddTowerRing(root, tesla.rangeMaterial, tesla.Range, Up * (Foot + Ground));
}

}  // namespace

Cannon& BuildCannon(Object& root) {
    Cannon& cannon = root.Add<Cannon>();
    root.SetLocalEuler(RestingTurn);
    cannon.SetStats(TowerTable::Get().cannon);
    // The sheet is applied after the table's numbers so that its values win. Without an instance
    // the table's stand.
    if (ConverterSheetData::Instance) ConverterSheetData::Instance->ApplyTo(cannon);
    for (int level = 1; level <= Cannon::LevelCount; ++level) AddCannonLevel(cannon, level);
    cannon.boostParticles = {AddBoostAura(root)};
    cannon._rangePlane = root.AddChild("RangePlane");
    cannon.inactiveCannonText = AddTooFarSign(root, 3);
    // The parent supplies the height, so the sign itself is added at 0. It ends up 3 units above
    // the root, in the same place as the "Too far" sign.
    cannon.MergeParent = root.AddChild("MergeParent", Up * 3.0f);
    cannon.mergeText = AddSign(*cannon.MergeParent, "Merge", 0, "<sprite=icon_merge> Merge", {170, 54}, theme::Green);
    return cannon;
}

Template<Cannon> CannonTemplate() {
    return {"Cannon", [](Object& root) { BuildCannon(root); }};
}

Template<Mortar> MortarTemplate() {
    return {"Mortar", BuildMortar};
}

Template<TeslaModule> TeslaTemplate() {
    return {"Tesla", BuildTesla};
}

Template<> CannonTrailTemplate() {
    return {"DropTrail", [](Object& root) {
                TrailRenderer& trail = root.Add<TrailRenderer>();
                trail.startWidth = 1.5f;
                trail.startColor = Blaze;
                trail.endColor = White.WithAlpha(0);
                // Sets how long the trail's object lasts, whereas the landing dust keeps the
                // default of Particle.
                root.Add<Particle>().deleteTime = 1.2f;
            }};
}

Template<> CannonSmokeTemplate() {
    return {"LandingDust", [](Object& root) {
                // The two layers lie at slightly different heights, the shockwave at 0.1 and the
                // dust at 0.2, both just clear of the surface landed on.
                layers::Add(root, layers::Shockwave(White, 5), Up * 0.1f);
                layers::Add(root, layers::Dust(Cloud, 12, 0.9f, 0.8f), Up * 0.2f);
                root.Add<Particle>();
            }};
}

}  // namespace content
