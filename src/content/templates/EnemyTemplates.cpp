/*
 * Turns each row of the enemy table into a template that builds the complete enemy. BuildEnemy
 * adds the body collider, navigation agent and Enemy component, fills in type, stats and
 * materials, and only then adds the look and health bar, which read those fields. All kinds share
 * one set of materials, and their differences come from type, size and stats.
 */
#include "content/templates/EnemyTemplates.h"

#include "content/clips/BattleClips.h"
#include "content/models/EnemyModels.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/levels/BattleTables.h"

namespace content {
namespace {

// The builders copy this struct, but the copies point to the same four materials. Altering one
// material would therefore show on every enemy that uses it.
struct EnemyMaterials {
    MaterialPtr normal = Material::Make({.gloss = 0.4f});
    MaterialPtr frozen =
        Material::Make({.color = Color::Hex(0x9fe4ff), .emission = Color::Hex(0x10283c), .recolor = 0.9f, .gloss = 1});
    MaterialPtr slowed = Material::Make({.color = Color::Hex(0xc9a070), .recolor = 0.55f});
    MaterialPtr gold = Material::Make({.color = Color::Hex(0xffcf33), .recolor = 1, .gloss = 1});
};

// Needs _type and _defaultMaterial to be set already, since the size, body mesh and first material
// come from them.
void AddLook(Enemy& enemy, float walkingSpeed) {
    const float size = Enemy::SizeOf(enemy._type);
    Object& model = enemy.GetObject().AddChild("Model", Up * 0.1f);  // On top of the tiles.
    // Scaling the parent lets the body and feet keep offsets written for size 1.
    model.SetLocalScale(size);
    enemy._skinnedMeshRenderer = {
        AddModel(model, "Body", EnemyBodyMesh(enemy._type), {}, enemy._defaultMaterial),
        AddModel(model, "LeftFoot", EnemyFootMesh(), {-0.22f, 0, 0.02f}, enemy._defaultMaterial),
        AddModel(model, "RightFoot", EnemyFootMesh(), {0.22f, 0, 0.02f}, enemy._defaultMaterial)};
    // At a walking speed of 2, an enemy of size 1 animates at 0.6 + 1.2 = 1.8, and one of size 2
    // at 1.2.
    enemy._animator = model.Add<Animator>(EnemyWaddle());
    // Small, quick enemies take more steps.
    enemy._animator->speed = 0.6f + 0.6f * walkingSpeed / size;
    // The head point hangs from the root, outside the scaled model, so its height is multiplied by
    // size here.
    enemy.Head = enemy.GetObject().AddChild("Head", Up * (0.75f * size));
}

void AddHealthBar(Enemy& enemy) {
    const float size = Enemy::SizeOf(enemy._type);
    // The bar grows with the enemy: at size 1 it floats at 2.2 and is 56 wide, at size 2 it floats
    // at 3.9 and is 82 wide.
    Object& bar = ui::WorldCanvas(enemy.GetObject(), "HealthBar", Up * (1.7f * size + 0.5f), {30 + 26 * size, 14});
    bar.Get<Canvas>()->faceCamera = true;
    // Track and fill both start with zero alpha, so the bar stays invisible until something raises
    // it.
    enemy._healthBarBg = ui::Picture(bar, "Track", ui::Fill(), "pill", theme::Ink.WithAlpha(0));
    enemy._healthBarIMG = ui::Picture(bar, "Fill", ui::Fill(2.5f), "pill", theme::Red.WithAlpha(0));
    enemy._healthBarIMG->fillMethod = FillMethod::Horizontal;
}

void BuildEnemy(Object& root, EnemyType type, const EnemyData& stats, const EnemyMaterials& materials) {
    // One size for all, so that every kind meets traps and gates alike.
    root.Add<SphereCollider>(0.4f, Up * 0.5f).isBody = true;
    NavAgent& agent = root.Add<NavAgent>();
    // Soldier4 alone gets this extra component, and it is in place before EnemySoldier is added.
    if (type == EnemyType::Soldier4) root.Add<EnemyBigOne>();

    Enemy& enemy = root.Add<EnemySoldier>();
    enemy._type = type;
    enemy._agent = agent;
    enemy.SetStats(stats.Health, stats.Damage, stats.Speed, stats.CoinOnKill);
    enemy._defaultMaterial = materials.normal;
    enemy._freezeMaterial = materials.frozen;
    enemy._slowZoneMaterial = materials.slowed;
    enemy._goldMaterial = materials.gold;
    AddLook(enemy, stats.Speed);
    AddHealthBar(enemy);
}

}  // namespace

std::vector<EnemyInfo> EnemyTemplates() {
    const EnemyMaterials materials;
    std::vector<EnemyInfo> templates;
    for (const auto& entry : BattleTables::LoadEnemies()) {
        const EnemyType type = entry.first;
        // The enum value serves as an index into its names, and at() throws if it has none.
        const std::string name(NamesOf(type).at(static_cast<std::size_t>(type)));
        // The capture copies the whole table entry, although entry is a reference, so the builder
        // still has its stats after the loaded table is gone.
        templates.push_back({type, {name, [=](Object& root) { BuildEnemy(root, type, entry.second, materials); }}});
    }
    return templates;
}

}  // namespace content
