/*
 * Sets up the one real camera and the virtual views it can take, for preparation and for battle.
 * BuildCameras puts camera and brain into the shared parts, and BuildViews later adds the camera
 * manager, its eight views in six groups and the tutorial manager. A view holds no fixed position
 * here, only the margins and widths that its framing has to respect. BuildViews reads the spawner,
 * the table, the battle button and the brain from the shared parts, so all of these must be filled
 * in before it runs.
 */
#include "content/scenes/GameSceneParts.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/LevelData.h"
#include "game/levels/EnemySpawner.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FramedView.h"

namespace content {
namespace {

// Shared by the real camera and all views, so the angle stays the same when the picture moves from
// one view to another.
constexpr float TiltDegrees = 55;

/// Canvas units.
constexpr float TopBarHeight = 190;
// The battle views keep this much free at the bottom. The preparation views need the larger margin
// below.
constexpr float AboveBoosters = 250;
constexpr float AboveBattleButton = 470;
/// Under the board when the table and its controls stand beside it: the version text.
constexpr float AboveVersion = 60;

/// World units, for a table at full size.
constexpr float TableFrontEdge = -4.5f;
// Half of the width to fit in, measured from the middle, so the slots need 25.6 in all.
constexpr float SlotsHalfWidth = 12.8f;
/// With a margin left of the next figure's stand.
constexpr float SlotsAndHolderHalfWidth = 15.8f;

// Holds what both kinds of view have in common. The two functions below add their own margins and
// return the virtual camera on the same object.
FramedView& AddView(Object& group, std::string name, const GameSceneParts& parts) {
    Object& object = group.AddChild(std::move(name));
    object.SetLocalEuler({TiltDegrees, 0, 0});
    object.Add<VirtualCamera>();
    auto& view = object.Add<FramedView>();
    view.topMargin = TopBarHeight;
    view.tableMount = parts.tableMount;
    view.sideTable = parts.sideTable;
    return view;
}

// Frames the table along with the board. It has two bottom margins: 470 to clear the battle
// button, and just 60 for when the table stands beside the board.
Ref<VirtualCamera> AddPreparationView(Object& group, std::string name, const GameSceneParts& parts, float halfWidth) {
    FramedView& view = AddView(group, std::move(name), parts);
    view.table = parts.blocksContainer;
    view.tableFrontEdge = TableFrontEdge;
    view.tableHalfWidth = halfWidth;
    view.bottomMargin = AboveBattleButton;
    view.wideBottomMargin = AboveVersion;
    view.spareRoomBelow = 0.25f;
    return view.GetObject().Get<VirtualCamera>();
}

Ref<VirtualCamera> AddBattleView(Object& group, std::string name, const GameSceneParts& parts) {
    FramedView& view = AddView(group, std::move(name), parts);
    // Sets no table, so only the board counts, with at least 8 to each side of the middle.
    view.minHalfWidth = 8;
    view.bottomMargin = AboveBoosters;
    return view.GetObject().Get<VirtualCamera>();
}

Object& Group(std::string name, bool active) {
    Object& group = Object::Create(std::move(name));
    group.SetActive(active);
    return group;
}

void AddViews(CameraManager& rig, const GameSceneParts& parts) {
    // All three preparation groups start active and all three battle groups inactive, including
    // those for levels 1 and 2.
    rig.PreparationCamera = Group("PreparationViews", true);
    rig.GameplayCamera = Group("BattleViews", false);
    rig.Level1PreparationCamera = Group("Level1PreparationView", true);
    rig.Level1GameplayCamera = Group("Level1BattleView", false);
    rig.Level2PreparationCamera = Group("Level2PreparationView", true);
    rig.Level2GameplayCamera = Group("Level2BattleView", false);

    // Read once while building, so the level must be settled by now. The width chosen from it
    // stays the same for this scene.
    const int level = LevelData::Level();
    // Levels 1 to 3 leave the next figure's stand out of the picture: level 3 gets 12.8 and level
    // 4 gets 15.8.
    const float halfWidth = level <= 3 ? SlotsHalfWidth : SlotsAndHolderHalfWidth;
    // Its lesson moves the slots 3 to the left, which centres them as the manager does on the next two levels.
    if (level == 1) rig.table->SetPosition({0.63f, 0, -17.04f});
    rig.preperation12x14 = AddPreparationView(*rig.PreparationCamera, "Large", parts, halfWidth);
    rig.preperation = AddPreparationView(*rig.PreparationCamera, "Normal", parts, halfWidth);
    rig.preparation_lv1 = AddPreparationView(*rig.Level1PreparationCamera, "View", parts, halfWidth);
    rig.preparation_lv2 = AddPreparationView(*rig.Level2PreparationCamera, "View", parts, halfWidth);
    rig.gameplay12x14 = AddBattleView(*rig.GameplayCamera, "Large", parts);
    rig.gameplay = AddBattleView(*rig.GameplayCamera, "Normal", parts);
    rig.gameplay_lv1 = AddBattleView(*rig.Level1GameplayCamera, "View", parts);
    rig.gameplay_lv2 = AddBattleView(*rig.Level2GameplayCamera, "View", parts);
    // Only the two normal views get a priority here. The large ones and those of the first two
    // levels keep the default.
    rig.preperation->priority = rig.gameplay->priority = 20;
}

}  // namespace

// Kept apart from BuildViews so that camera and brain exist early, before the table and buttons
// that the views depend on.
void BuildCameras(GameSceneParts& parts) {
    Object& main = Object::Create("MainCamera");
    main.SetLocalEuler({TiltDegrees, 0, 0});
    parts.camera = main.Add<Camera>();
    parts.camera->background = Color::Hex(0x79c257);
    parts.cameraBrain = main.Add<CameraBrain>();
}

void BuildViews(GameSceneParts& parts) {
    auto& rig = Object::Create("CameraManager").Add<CameraManager>();
    // After the spawner has picked the level, and before the views measure the table.
    rig.creationOrder = -1;
    // Must be set before AddViews, which moves the table through this reference on level 1.
    rig.table = parts.table;
    rig.Spawner = parts.spawner;
    AddViews(rig, parts);

    auto& director = Object::Create("TutorialManager").Add<TutorialManager>();
    director.camera = parts.cameraBrain;
    // The battle button has to carry both a Button and an Image, since the tutorial gets a
    // reference to each.
    director.battleBTN = parts.battleButton->Get<Button>();
    director._battleBtnImg = parts.battleButton->Get<Image>();
    director.TableParent = parts.tableParent;
    director.nextItemHolder = parts.nextItemHolder;
    director.blocksContainer = parts.blocksContainer;
    parts.tutorial = director;
}

}  // namespace content
