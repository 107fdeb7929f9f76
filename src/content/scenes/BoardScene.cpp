/*
 * Builds the board: the templates for its cells and traps, the two placement previews, the hammer
 * marker and one set of scenery for each skin. BuildBoard creates the BorderManager and then walks
 * the skins, filling the game manager's environment entry with the same index. Land, ambient and
 * ground of every skin start hidden, so nothing of a skin shows until its objects are activated.
 * The game manager must already be in the shared parts, with an entry for each skin.
 */
#include "content/models/BoardModels.h"
#include "content/scenes/GameSceneParts.h"
#include "content/skins/Scenery.h"
#include "content/templates/BattleTemplates.h"
#include "content/templates/BoardTemplates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/BorderManager.h"
#include "game/flow/GameManager.h"

namespace content {
namespace {

MaterialPtr Floor(Color color) {
    return Material::Make({.color = color, .gloss = 0.04f, .castShadows = false});
}

/// Shows through the figure in hand, and through whatever is in its way.
MaterialPtr Preview(std::string texture) {
    return Material::Make(
        {.lit = false, .blend = Blend::Alpha, .castShadows = false, .onTop = true, .texture = std::move(texture)});
}

// Switched off before anything is added, so whatever is hung below it later starts out hidden as
// well.
Object& AddHidden(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    return object;
}

/// The board builder scales x and y by the columns and rows, so the object is tipped to lay those axes on the ground.
Object& AddBoardSized(Object& parent, std::string name, const MeshKit& flatShape, float height) {
    // This turn is the opposite of the object's own tilt below, so the two cancel out and the
    // shape lies flat. Without it the shape would stand on edge.
    const MeshPtr upright = MeshKit().Add(flatShape).Turn(-90, 0, 0).Build();
    Object& object = AddModel(parent, std::move(name), upright, Up * height, Floor(White)).GetObject();
    object.SetLocalEuler({90, 0, 0});
    return object;
}

void BuildLand(Object& land, const Skin& skin) {
    // One white mesh serves all skins, and the material gives it the colour of the land. The
    // board-sized shapes work the other way round, with colours in the mesh and a white material.
    static const MeshPtr plain = MeshKit().Quad({600, 600}, White).Build();
    AddModel(land, "Plain", plain, Up * LandHeight, Floor(skin.land));
    // Assigns only the Daylight part of the light, leaving the rest of the component as created.
    // The light hangs on the hidden land, so it comes and goes with its skin.
    static_cast<Daylight&>(land.Add<Light>()) = skin.daylight;
}

void BuildAir(Object& ambient, const Skin& skin) {
    auto& air = ambient.AddChild("Air", {0, 5, -6}).Add<ParticleSystem>(skin.air);
    // These settings are written over the skin's own style, so a skin can choose how its particles
    // look but not where they start or whether they loop.
    air.loop = true;
    air.prewarm = true;
    air.emitter = Emitter::Box;
    air.box = {44, 3, 60};
}

void BuildSkin(Object& root, const Skin& skin, EnvironmentInfo& environment, BorderManager& board) {
    environment.BricksMaterial = Floor(skin.tileLight);
    environment.BricksMaterialBlack = Floor(skin.tileDark);

    environment.BG = AddHidden(root, "Land");
    BuildLand(*environment.BG, skin);

    environment.Ambient = AddHidden(root, "Ambient");
    BuildAir(*environment.Ambient, skin);
    // The ambients and brick grounds get one entry per skin, in the order of the skins. The glade
    // lies 0.01 above the plain, since two surfaces at one height would flicker.
    board.ambients.emplace_back(AddBoardSized(*environment.Ambient, "Glade",
                                              MeshKit().Disc(3.2f, skin.land, 24).RadialGradient(skin.glade),
                                              LandHeight + 0.01f));

    environment.Ground = AddHidden(root, "Ground");
    environment.Ground->Add<Scenery>(skin);
    board.brickGrounds.emplace_back(AddBoardSized(*environment.Ground, "Bed", MeshKit().Quad({2, 2}, skin.grout), 0));
}

}  // namespace

void BuildBoard(GameSceneParts& parts) {
    Object& root = Object::Create("Board");
    auto& board = root.Add<BorderManager>();
    board._groundTranform = root.AddChild("Tiles");
    board._cellPrefab = TileTemplate();
    board._obstaclePrefab = ObstacleTemplate();
    board._cellFire = FireCellTemplate();
    board._cellFreeze = FreezeCellTemplate();
    board._cellPoison = PoisonCellTemplate();
    board._cellSlowDown = SlowCellTemplate();
    board._portal = PortalTemplate();
    board._cellMine = MineTemplate();
    board._cellSpike = SpikeTemplate();
    board._enemyCannon = EnemyCannonTemplate();
    board._gate = GateTemplate();
    board.poisonSplash = PoisonPuddleTemplate();
    // One bright and one dark, for eyes that cannot tell green from red.
    board._gridShowMaterial = Preview("textures/preview_legal.svg");
    board._gridShowMaterialCant = Preview("textures/preview_illegal.svg");

    board.hammerCell = AddHidden(root, "HammerMarker");
    // The pulse goes on the child model, which leaves the marker's own transform alone.
    AddPulse(AddModel(*board.hammerCell, "Model", HammerMarkerModel(), {}, Floor(White)).GetObject());

    for (std::size_t i = 0; i < Skins().size(); ++i) {
        // at() throws if the game manager has fewer environment entries than there are skins.
        BuildSkin(root.AddChild(Skins()[i].name), Skins()[i], parts.gameManager->_environmentInfo.at(i), board);
    }
}

}  // namespace content
