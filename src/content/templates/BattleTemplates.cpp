/*
 * Describes how gates, traps and the enemy cannon are assembled. Each template pairs a name with a
 * function that fills a root object: it adds colliders, models and the game component, then wires
 * the parts into that component's fields. Trap numbers are read from BattleTables when a template
 * is made and kept in its lambda, so building an instance reads no table.
 */
#include "content/templates/BattleTemplates.h"

#include "content/clips/BattleClips.h"
#include "content/models/TrapModels.h"
#include "content/ui/UiKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyCannon.h"
#include "game/enemies/Mine.h"
#include "game/enemies/Poison.h"
#include "game/enemies/Spike.h"
#include "game/levels/BattleTables.h"
#include "game/levels/Gate.h"

namespace content {
namespace {

// Tag and collider go on the same object, and size and centre are relative to it. Pass the object
// that should carry the trigger, which need not be the root: the spike passes its moving blades.
void AddTrigger(Object& object, std::string tag, Vec3 size, Vec3 center) {
    object.tag = std::move(tag);
    object.Add<BoxCollider>(size, center).isTrigger = true;
}

// The curtain hangs under the frame, so switching the returned object on or off takes both along.
// Each gate gets both looks, and Gate receives a reference to each.
Object& AddGateLook(Object& gate, std::string name, bool multiplier) {
    Object& look = AddModel(gate, std::move(name), GateFrameMesh(multiplier)).GetObject();
    const Color tint = multiplier ? Color::Hex(0xff5a78, 0.7f) : Color::Hex(0x4fc8ff, 0.7f);
    AddModel(look, "Curtain", GateCurtainMesh(), {}, Material::Overlay(tint));
    return look;
}

ParticleStyle LaunchSmoke() {
    ParticleStyle style;
    style.burst = 10;
    // Without this the burst would go off as soon as the cannon appears. It now waits until the
    // system is told to play.
    style.playOnEnable = false;
    style.emitter = Emitter::Cone;
    style.radius = 0.3f;
    style.coneAngle = 35;
    style.speed = {3, 6};
    style.drag = 4;
    style.shape = ParticleShape::Smoke;
    style.size = {0.7f, 1.2f};
    style.palette = {Color::Hex(0xd9a0ff), Color::Hex(0xfff0f5), Color::Hex(0xff7a9a)};
    return style;
}

}  // namespace

Template<Gate> GateTemplate() {
    return {"Gate", [](Object& root) {
                AddTrigger(root, "Gate", {2, 2, 0.3f}, Up);
                Gate& gate = root.Add<Gate>();
                gate.multiplierGate = AddGateLook(root, "Multiplier", true);
                gate.minusGate = AddGateLook(root, "Minus", false);
                Object& sign = ui::WorldCanvas(root, "Sign", {0, 1.4f, -0.1f}, {90, 70});
                // The text starts empty, so the sign shows no amount until one is written through
                // amountText.
                gate.amountText = ui::Text(sign, "Amount", ui::Fill(), "", 58);
            }};
}

Template<> MineTemplate() {
    // The capture runs LoadTraps once, when the template is made. Mines built later use this copy,
    // even if the tables have changed since.
    return {"Mine", [stats = BattleTables::LoadTraps()](Object& root) {
                AddTrigger(root, "Mine", {1.2f, 1, 1.2f}, Up * 0.5f);
                Mine& mine = root.Add<Mine>();
                mine.range = stats.mineRange;
                mine.damage = stats.mineDamage;
                Object& armed = AddModel(root, "Armed", MineMesh()).GetObject();
                // The lamp is a child of the armed model, so hiding that model hides the lamp and
                // its pulse too.
                AddModel(armed, "Lamp", MineLampMesh(), Up * 0.7f).GetObject().Add<Animator>(LampPulse());
                // The crater is built along with the mine and starts inactive, so at first only
                // the armed model shows.
                AddModel(root, "Exploded", MineCraterMesh()).GetObject().SetActive(false);
            }};
}

Template<> SpikeTemplate() {
    return {"Spike", [stats = BattleTables::LoadTraps()](Object& root) {
                AddModel(root, "Plate", SpikePlateMesh());
                Spike& spike = root.Add<Spike>();
                spike.spikeUpTime = stats.spikeUpTime;
                spike.spikeDownTime = stats.spikeDownTime;
                spike.speed = stats.spikeSpeed;
                // Spike moves this child while the plate stays where it is, so the trigger below
                // has to sit on the blades to rise and sink with them.
                spike.spike = AddModel(root, "Blades", SpikeBladesMesh(), Up * 0.55f).GetObject();
                // Sunk, the trigger lies below every enemy.
                AddTrigger(*spike.spike, "Spike", {1.5f, 0.6f, 1.5f}, {});
            }};
}

Template<> PoisonPuddleTemplate() {
    // The material is made once with the template, and the puddles built from it share it.
    return {"PoisonPuddle", [material = Material::Make({.gloss = 0.8f, .castShadows = false})](Object& root) {
                AddTrigger(root, "Poison", {1.1f, 1, 1.1f}, Up * 0.3f);
                root.Add<Poison>().look = AddModel(root, "Look", PuddleMesh(), Up * 0.12f, material).GetObject();
            }};
}

Template<EnemyCannon> EnemyCannonTemplate() {
    return {"EnemyCannon", [stats = BattleTables::LoadTraps()](Object& root) {
                EnemyCannon& cannon = root.Add<EnemyCannon>();
                cannon.range = stats.cannonRange;
                cannon.firerate = stats.cannonInterval;
                // Set this before the models are added: both take it as their material, and the
                // cannon keeps it as the one to use outside an attack.
                cannon.defaultMats = Material::Lit();
                cannon.attckMats = Material::Make({.emission = Color::Hex(0x8c4a3a)});
                cannon.spawnPoint = root.AddChild("SpawnPoint");

                Object& model = root.AddChild("Model");
                cannon.skinnedMeshes = {
                    AddModel(model, "Base", EnemyCannonBaseMesh(), {}, cannon.defaultMats),
                    AddModel(model, "Barrel", EnemyCannonBarrelMesh(), Up * 0.9f, cannon.defaultMats)};
                // The barrel is tilted by being last in the list. A mesh added after it would be
                // tilted in its place.
                cannon.skinnedMeshes.back()->GetObject().SetLocalEuler({14, 0, 0});
                cannon.animator = model.Add<Animator>(EnemyCannonMoves());
                // The handler sits beside the Animator on the model, while the cannon is on the
                // root. An attack reaches the cannon through this event: _onAttack calls
                // EnemyCannon::Attack on the instance bound here.
                auto& handler = model.Add<EnemyCannonAttackHandler>();
                handler.cannon = cannon;
                handler._onAttack.Add(&cannon, &EnemyCannon::Attack);

                cannon.attackPaticle = root.AddChild("Smoke", {0, 1.9f, 0.25f}).Add<ParticleSystem>(LaunchSmoke());
                Object& sign = ui::WorldCanvas(root, "Sign", {0.7f, 0.5f, -0.8f}, {52, 52});
                // Only the badge's label is kept, since the count is the part that changes. It
                // reads 0 until a number is written.
                cannon.enemyCountText = ui::Badge(sign, "Stock", ui::Fill(), "0", ui::Tone::Purple).label;
            }};
}

}  // namespace content
