/*
 * Builds the battle side of the game scene: the enemy spawner, the castle in its three states of
 * damage, and the difficulty tables. BuildBattle runs one builder for each, and each leaves a
 * reference in the shared parts for code that is wired up later. The castle's three looks are all
 * created up front on the same spot with only the intact one active, so showing another state
 * takes no building.
 */
#include "content/clips/BattleClips.h"
#include "content/models/CastleModels.h"
#include "content/scenes/GameSceneParts.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/FigureTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyCanonInfoHolder.h"
#include "game/levels/BattleTables.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/GatesList.h"
#include "game/levels/LevelFiles.h"

namespace content {
namespace {

void BuildSpawner(GameSceneParts& parts) {
    Object& object = Object::Create("EnemySpawner");
    auto& spawner = object.Add<EnemySpawner>();
    parts.spawner = spawner;
    spawner.ApplyForcedLevel();
    // Nearly everything asks for the level as it is created; only the game manager comes earlier.
    spawner.creationOrder = -50;
    spawner._levelInfos = LevelFiles::All();
    spawner._enemiesInfo = EnemyTemplates();
    const std::vector<Template<Figure>> figures = FigureTemplates();
    // The index is cast straight to the enum, so the templates must come in enum order and the
    // enum must count up from 0 without gaps. With fewer templates than names, at() throws instead
    // of leaving a kind without its figure.
    for (std::size_t kind = 0; kind < NamesOf(FigurePrefabType{}).size(); ++kind) {
        spawner._figuresInfo.push_back({static_cast<FigurePrefabType>(kind), figures.at(kind)});
    }
    object.Add<GatesList>();
    object.Add<EnemyCanonInfoHolder>();
}

void BuildDifficulty(GameSceneParts& parts) {
    BattleTables::DifficultyTables tables = BattleTables::LoadDifficulty();
    Object& object = Object::Create("Difficulty");
    auto& difficulty = object.Add<Difficulty>();
    difficulty.Difficulties = std::move(tables.increases);
    auto& reduce = object.Add<ReduceDifficulty>();
    // Assigned from right to left, so the shared parts and the reducer both refer to the one
    // Difficulty created above.
    reduce.Difficulty = parts.difficulty = difficulty;
    reduce.stats = std::move(tables.decreases);
}

// The rate sets how thick the smoke gets. With lifetimes of 1.4 to 2, a rate of 3 keeps about 4 to
// 6 puffs in the air, and a rate of 7 about 10 to 14.
ParticleStyle RuinSmoke(float rate) {
    ParticleStyle style;
    style.rate = rate;
    style.loop = true;
    style.emitter = Emitter::Cone;
    style.radius = 0.35f;
    style.coneAngle = 12;
    style.lifetime = {1.4f, 2};
    style.speed = {1.8f, 2.6f};
    style.drift = {0.35f, 0, 0};
    style.shape = ParticleShape::Smoke;
    style.size = {1.1f, 1.7f};
    style.sizeOverLife = {{0, 0.4f}, {1, 1.3f}};
    style.spin = {-40, 40};
    style.startColor = Color::Hex(0x3d3848, 0.8f);
    return style;
}

ParticleStyle RebuiltSparkles() {
    ParticleStyle style;
    // A single burst with no rate set, unlike the smoke, which keeps flowing.
    style.burst = 22;
    style.emitter = Emitter::Hemisphere;
    style.radius = 2;
    style.lifetime = {0.6f, 1.1f};
    style.speed = {1, 3};
    style.shape = ParticleShape::Sparkle;
    style.size = {0.4f, 0.8f};
    style.startColor = Color::Hex(0xffe680);
    style.additive = 0.5f;
    return style;
}

// Flags and smoke are children of the look, so they appear and vanish with it when the castle
// changes state.
Object& AddCastleLook(Object& site, std::string name, CastleState state) {
    Object& look = AddModel(site, std::move(name), CastleMesh(state)).GetObject();
    float flutter = 1;
    for (const Vec3& point : CastleFlagPoints(state)) {
        AddModel(look, "Flag", CastleFlagMesh(), point).GetObject().Add<Animator>(FlagWave()).speed = flutter;
        // Each flag waves a little faster than the one before, at 1, 1.17, 1.34 and so on, so they
        // drift out of step.
        flutter += 0.17f;
    }
    if (state == CastleState::Damaged) look.AddChild("Smoke", {1.3f, 1, -1.3f}).Add<ParticleSystem>(RuinSmoke(3));
    if (state == CastleState::Ruined) look.AddChild("Smoke", Up).Add<ParticleSystem>(RuinSmoke(7));
    look.SetActive(state == CastleState::Intact);
    return look;
}

// Returns only the fill, the one piece of the bar that the castle keeps a reference to.
Image& AddHeartsBar(Object& site) {
    Object& canvas = ui::WorldCanvas(site, "Hearts", {0.38f, 0.2f, -2.15f}, {150, 26});
    const ui::BarParts bar = ui::ProgressBar(canvas, "Frame", ui::Fill());
    ui::Icon(bar.object, "Heart", ui::At(ui::MiddleLeft, {-17, 0}, {44, 44}), "icon_heart");
    return bar.fill;
}

void BuildCastle(GameSceneParts& parts) {
    Object& root = Object::Create("Castle");
    parts.castle = root;
    Object& site = root.AddChild("Site", {1, 0, 1});  // The root stands on the first of the four cells.
    auto& castle = site.Add<Castle>();
    // The component lives on the site but also holds the root, the object that stands on the grid.
    castle._castle = root;
    castle.castleModel = AddCastleLook(site, "Intact", CastleState::Intact);
    castle.halfDestroyedCastle = AddCastleLook(site, "Damaged", CastleState::Damaged);
    castle.destroyedCastle = AddCastleLook(site, "Ruined", CastleState::Ruined);
    castle._damageParticlePoint = site.AddChild("DamagePoint", Up * 2.2f);
    castle.particle = site.AddChild("Sparkles", Up);
    castle.particle->Add<ParticleSystem>(RebuiltSparkles());
    castle._healthBar = AddHeartsBar(site);
}

}  // namespace

void BuildBattle(GameSceneParts& parts) {
    BuildSpawner(parts);
    BuildCastle(parts);
    BuildDifficulty(parts);
}

}  // namespace content
