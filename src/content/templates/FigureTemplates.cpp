/*
 * Builds the object tree of a figure from its `FigureKind` and wraps each kind in a template.
 * `BuildFigure` fills in the `Figure` first, then takes one of two paths: a hammer gets its
 * mallet, any other kind gets one brick for each cell and a cannon on one of them. Both end with
 * the pivot and the price tag. The order of a brick's children matters, since the model and the
 * range ring are found by index. One `FigureLooks` is shared by all templates of a call.
 */
#include "content/templates/FigureTemplates.h"

#include "content/models/FigureModels.h"
#include "content/templates/FigureKinds.h"
#include "content/templates/HammerTemplate.h"
#include "content/templates/ParticleLayers.h"
#include "content/templates/TowerTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Motion.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/table/CoinSensor.h"
#include "game/towers/Cannon.h"

namespace content {
namespace {

constexpr float BrickTop = BrickSink + BrickHeight;

/// What all figures of a scene share.
struct FigureLooks {
    MaterialPtr ice = Material::Make({.color = Color::Hex(0xbdf0ff), .emission = Color::Hex(0x14303c), .gloss = 1});
    MaterialPtr metal = Material::Make({.color = Color::Hex(0xc3cbd8), .gloss = 0.9f});
    MaterialPtr embers = Material::Lit(Color::Hex(0xff4a12));
    MaterialPtr slime = Material::Lit(Color::Hex(0x58d61c));
    MaterialPtr rank = Material::Make({.gloss = 0.6f, .castShadows = false});
    MaterialPtr cantPlace = Material::Overlay();
};

ParticleStyle Flames() {
    ParticleStyle style = layers::Flames(14, 1.0f, 0.9f);
    // The box replaces the cone of the base layer, so that flames rise from nearly the whole
    // brick, 1.8 of its 2 units each way.
    style.emitter = Emitter::Box;
    style.box = {1.8f, 0, 1.8f};
    style.colorOverLife = {Color::Hex(0xffb02e), Color::Hex(0xff5a14), Color::Hex(0xd9201a)};
    return style;
}

ParticleStyle Bubbles() {
    ParticleStyle style = layers::Motes(White, ParticleShape::Disc, 8, 0.55f, 0.9f);
    style.palette = {Color::Hex(0x9bf52e), Color::Hex(0x2f9e1f)};
    style.additive = 0;
    return style;
}

/// Hidden until the figure stands on a cell of its kind.
Object& AddAura(Object& parent, std::string name, const MaterialPtr& rim, ParticleStyle particles) {
    Object& aura = AddModel(parent, std::move(name), BrickAuraMesh(), {}, rim).GetObject();
    layers::Add(aura, std::move(particles), Up * BrickHeight);
    aura.SetActive(false);
    return aura;
}

/// Gives the brick its first two children: the model and the cannot-place marker.
BrickFigure& BuildBareBrick(Object& root, const MaterialPtr& material, const FigureLooks& looks) {
    auto& brick = root.Add<BrickFigure>();
    AddModel(root, "Model", BrickMesh(1), Up * BrickSink, material);
    brick.CantPlaceObject = AddModel(root, "CantPlace", CantPlaceMesh(), Up * BrickSink, looks.cantPlace).GetObject();
    brick.CantPlaceObject->SetActive(false);
    return brick;
}

/// Restyles the brick at each level-up, with a hop that runs along the figure.
void ShowLevels(Figure& figure, MeshRenderer& body, const FigureLooks& looks) {
    MeshRenderer& rank = AddModel(body.GetObject(), "Rank", nullptr, {}, looks.rank);
    // Read before this brick joins `figure.bricks`, so the first brick waits 0 s and the third
    // 0.08 s.
    const float delay = 0.04f * static_cast<float>(figure.bricks.size());
    // The rank has no mesh until the first upgrade. The handler keeps references, so the figure,
    // body and rank must exist whenever it runs.
    figure.OnUpgraded.Add(&body, [&figure, &body, &rank, delay] {
        body.mesh = BrickMesh(figure.LEVEL);
        rank.mesh = BrickRankMesh(figure.LEVEL);
        // An upgrade during a hop would otherwise start from a half-stretched scale, and the yoyo
        // would return to that instead of 1.
        tween::Kill(body.GetObject());
        body.GetObject().SetLocalScale(1);
        tween::Scale(body.GetObject(), Vec3(1.12f, 1.45f, 1.12f), 0.12f).SetLoops(2, LoopType::Yoyo).SetDelay(delay);
    });
}

void AddBrick(Figure& figure, Vec2i cell, const FigureLooks& looks) {
    // Cells are 2 units apart, with rows along z: cell (1, 2) lands at x 2, z 4. The root sits
    // `BrickSink` low and the model is raised by as much, so it stays level with the figure.
    Object& root = figure.GetObject().AddChild("Brick", Vec3(2 * cell.x, -BrickSink, 2 * cell.y));
    BrickFigure& brick = BuildBareBrick(root, figure._figureMaterial, looks);
    brick.cannonRangeParticle = CannonRangeTemplate();
    brick.trail = CannonTrailTemplate();
    brick.smoke = CannonSmokeTemplate();
    // The copy is built later, so the lambda holds the material and the looks by value; a
    // reference to `looks` could dangle by then.
    brick.bareCopy = Template<BrickFigure>(
        "Brick", [material = figure._figureMaterial, looks](Object& copy) { BuildBareBrick(copy, material, looks); });

    // Index 0 is the model, as `BuildBareBrick` adds it first. The marker is 1 and the auras are
    // 2, which leaves 3 for the range ring.
    Object& model = root.Child(0);
    Object& auras = root.AddChild("Auras", Up * BrickSink);
    ShowLevels(figure, *model.Get<MeshRenderer>(), looks);
    figure.bricks.emplace_back(brick);
    figure.brickMeshRenderers.push_back(model.Get<MeshRenderer>());
    figure.fireParticle.emplace_back(AddAura(auras, "Fire", looks.embers, Flames()));
    figure.poisonParticle.emplace_back(AddAura(auras, "Poison", looks.slime, Bubbles()));
    figure._myColliders.emplace_back(root.Add<BoxCollider>(Vec3(2, BrickHeight, 2), Up * (BrickTop - BrickHeight / 2)));
}

/// `Figure::SetScale` looks for the range ring at child 3 of the brick. The cannon, which goes at level 5, comes after.
void AddMainCannon(Figure& figure, BrickFigure& brick) {
    Object& root = brick.GetObject();
    AddRangeFade(figure.GetObject(), root);
    Cannon& cannon = BuildCannon(root.AddChild("Cannon", Up * BrickTop));
    brick.cannon = cannon;
    brick.hasCannon = true;
    figure._cannons.emplace_back(cannon);
    // A cube of 1.3 raised by half its side, so it stands on the brick's top.
    figure._myColliders.emplace_back(root.Add<BoxCollider>(Vec3(1.3f), Up * (BrickTop + 0.65f)));
}

void AddPivotAndPriceTag(Figure& figure, const FigureKind& kind) {
    Object& root = figure.GetObject();
    figure.RotationPivotType = kind.Pivot;
    if (kind.Pivot == VersionB::RotationPivotType::CustomPivot) {
        figure.RotationPivot = root.AddChild("Pivot").Add<VersionB::FigureRotationPivot>();
        figure.RotationPivot->RotationPivot = kind.PivotCell;
    }
    // The slot shows the price; the figure's own tag only keeps it.
    Object& tag = root.AddChild("Sensors").AddChild("Middle").AddChild("CoinSensor");
    figure.CoinSensor = tag.Add<CoinSensor>();
    figure.CoinSensor->IsFigureSensor = true;
    tag.SetActive(false);
}

// `_figureMaterial` must be set before the bricks, which read it, and all bricks must exist before
// `GetBrick` picks the one for the cannon.
void BuildFigure(Object& root, const FigureKind& kind, const FigureLooks& looks) {
    auto& figure = root.Add<Figure>();
    figure.ID = kind.ID;
    figure._type = kind.Type;
    *figure._area = kind.Cells;
    figure._figureMaterial = Material::Make({.color = kind.Color, .gloss = 0.45f});
    figure._freezMaterial = looks.ice;
    figure._metalMaterial = looks.metal;
    // Falls faster and faster, and bounces once.
    figure._curve = {{0, 0}, {0.3f, 0.3f}, {0.6f, 1}, {0.8f, 0.9f}, {1, 1}};

    if (kind.Type == FigureType::hammer) {
        BuildHammer(root, kind.Color);
    } else {
        for (const Vec2i& cell : kind.Cells) AddBrick(figure, cell, looks);
        AddMainCannon(figure, *figure.GetBrick(kind.CannonBrick));
    }
    AddPivotAndPriceTag(figure, kind);
}

}  // namespace

std::vector<Template<Figure>> FigureTemplates() {
    const FigureLooks looks;
    std::vector<Template<Figure>> templates;
    for (const FigureKind& kind : LoadFigureKinds()) {
        // Each builder owns a copy of its kind, because the loaded list is gone once this function
        // returns. The copied looks still point to the same materials.
        templates.emplace_back(kind.Name, [kind, looks](Object& root) { BuildFigure(root, kind, looks); });
    }
    return templates;
}

}  // namespace content
