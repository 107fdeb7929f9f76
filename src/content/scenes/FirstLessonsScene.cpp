/*
 * Builds the screens, aims and ground markers of level 1, 2 or 3, and nothing on other levels. A
 * short-lived builder writes them into fixed slots of the tutorial manager, whose steps also serve
 * as the tap handlers. Screens hang from the tutorial panel, ground markers from an object made
 * for the lesson. The tutorial manager, castle, top bar, buttons, boosters and block tray have to
 * be in `parts` beforehand.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/LessonKit.h"
#include "engine/physics/Collider.h"
#include "game/boosters/Booster.h"
#include "game/figures/InputManager.h"
#include "game/flow/LevelData.h"
#include "game/tutorial/TutorialManager.h"

namespace content {
namespace {

using namespace ui;

// Four cells in a row along x, shared by four of the markers in level 2.
const std::vector<Vec2i> Wall{{0, 0}, {1, 0}, {2, 0}, {3, 0}};

/// Builds the screens and markers of one of the first three levels.
class FirstLessons {
public:
    // Dereferences `tutorial` at once, so the manager must already exist.
    explicit FirstLessons(GameSceneParts& parts) : _parts(parts), _director(*parts.tutorial) {}

    void BuildLevel1() {
        auto& texts = _director.tutorial1Texts;
        auto& aims = _director._aimImages;
        // The aims come before the texts because `Explain` dereferences them to place its bubbles.
        aims[0] = AimAtGround({0, 1.5f, -6}, Vec2(340));
        aims[1] = AimAtGround({0, 1, 9.5f}, Vec2(300));
        aims[2] = Aim(Panel(), {}, "rounded");
        // The same spot as the battle button in HudScene.cpp, and 20 wider on each side than its
        // 420. Move the two together.
        Place(aims[2]->GetObject(), At(Bottom, {0, 375}, {460, 190}));
        // The index is the slot in which the manager finds a screen, so it must not shift. Screens
        // 0, 1 and 3 go on by a tap. Screens 2 and 4 get no tap handler here, so the lesson has to
        // go on by other means, such as placing the block.
        texts[0] = Explain({"YOUR CASTLE", "Keep it standing, and you win.", "icon_heart"}, *aims[0], Tail::Up,
                           &TutorialManager::Tutorial1Step2);
        texts[1] = Explain({"MONSTERS", "They come from here and follow the arrows.", "icon_skull"}, *aims[1], Tail::Up,
                           &TutorialManager::Tutorial1Step3);
        texts[2] = Hint({"BUILD", "Drag the block into their way.", "icon_block"});
        texts[3] = NewScreen();
        // The lesson moves the first child above the board. The bubble hangs from it, clear of the new route.
        Object& anchor = Node(*texts[3], "Anchor", At(Center, {}, {}));
        // The anchor is added after whatever the screen already holds, so it has to be moved to
        // the front to be the first child.
        anchor.SetAsFirstSibling();
        Object& bubble =
            Say(anchor, {"WELL PLACED", "Now they must walk around your cannon.", "icon_cannon"}, Center, {0, -920});
        TapToContinue(*texts[3], bubble).OnClick.Add(&_director, &TutorialManager::Tutorial1Step5);
        texts[4] = NewScreen();
        Say(*texts[4], {"READY?", "Start the battle!", "icon_swords"}, *aims[2], Tail::Down);

        _director.showArea1 = TargetMarker(_ground, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {2, 5});
        _director._castle = _parts.castle;
        // This level needs no scenery of its own, and its range ring outlines the cannon well enough.
        _director.level1Env = _director.level1BG = _director._castleGround = _director.blockPlaceTut1 =
            _director.outline = _director.outline2 = _ground.AddChild("Scenery");
        Object& tip = Text(Panel(), "Tip", At(Bottom, {}, {900, 70}), "Cannons fire by themselves").GetObject();
        // Level 1 lists the booster bar here and leaves it active, while levels 2 and 3 switch it
        // off outright.
        _director.blockedObjects1 = {_parts.topBar, _parts.battleButton, _parts.rerollButton, BoosterBar(), tip};
    }

    void BuildLevel2() {
        // This level fills slots 5, 8 and 9 of the texts and leaves 6 and 7 alone.
        auto& texts = _director.tutorial1Texts;
        _director._aimImages[19] = AimAtTable();
        texts[5] = Hint({"A MAZE", "The longer they walk, the more your cannons hit.", "icon_block"});
        texts[8] = Hint({"BUILD", "Fill the marked places.", "icon_block"});
        texts[9] = NewScreen();
        Object& bubble = Say(*texts[9], {"WELL DONE", "New blocks arrive on the table after every wave.", "icon_star"},
                             Center, {0, 200});
        TapToContinue(*texts[9], bubble).OnClick.Add(&_director, &TutorialManager::Tutorial2Wave2Step2);
        // The walls are staggered by a column: starting at x = 1, 2 and 1, they cover columns 1 to
        // 4, 2 to 5 and 1 to 4, which bends the way between them.
        _director.showAreaFigure1 = TargetMarker(_ground, Wall, {1, 7});
        _director.showAreaFigure2 = TargetMarker(_ground, Wall, {2, 5});
        _director.showAreaFigure3 = TargetMarker(_ground, Wall, {1, 3});
        // In list order: a full wall, a pair and a single cell.
        _director.level2SecondAreas = {TargetMarker(_ground, Wall, {1, 8}),
                                       TargetMarker(_ground, {{0, 0}, {1, 0}}, {4, 1}),
                                       TargetMarker(_ground, {{0, 0}}, {3, 1})};
        // An empty object, so that the field is set although there is nothing to draw.
        _director.blockPlace = _ground.AddChild("Scenery");
        BoosterBar().SetActive(false);
    }

    void BuildLevel3() {
        _director._aimImages[4] = AimAtTable();
        _director.tutorial3Texts[0] = Hint({"A SQUARE", "Fill three by three cells.", "icon_block"});
        _director.tutorial3Texts[1] = Hint({"TURN", "Tap a block to turn it.", "icon_reroll"});
        _director.tutorial3Texts[3] = Hint({"TURN AGAIN", "Place this one, then tap it on the board.", "icon_reroll"});
        _director.tutorial2Texts[1] = Hint({"MERGE", "Drop a block on its twin for a stronger cannon.", "icon_merge"});
        // A bare screen without a bubble. Level 2 uses slot 5 too, but no more than one level's
        // builder runs per scene.
        _director.tutorial1Texts[5] = NewScreen();
        _director.showArea3 = TargetMarker(_ground, {{0, 0}, {0, 1}, {1, 1}}, {1, 1});
        _director.showArea3_2 = TargetMarker(_ground, {{0, 0}, {0, 1}, {0, 2}}, {4, 1});

        // A drag sheet over the table, hidden at first. It is 32 deep around z = -30, so it
        // reaches from -46 to -14 and overlaps the table's edge at -15.5. Its top is at y = 0,
        // level with the sheets in FigureInputScene.cpp.
        Object& overTable = Hidden(_ground.AddChild("TableDragSensor", {0, -0.5f, -30}));
        overTable.layer = InputManager::SensorLayer;
        overTable.Add<BoxCollider>(Vec3(200, 1, 32));
        _director.blockerSensor = overTable;
        BoosterBar().SetActive(false);
    }

private:
    Object& Panel() const { return *_director.tutorialPanel; }
    /// Every booster is still locked, and the lessons' texts need the room.
    Object& BoosterBar() const { return _parts.boosters[0]->GetObject().GetInParent<Canvas>()->GetObject(); }

    Object& NewScreen() const { return LessonScreen(Panel(), "Lesson"); }

    // A bubble near the bottom edge, without a tap handler: for steps that the player ends by
    // doing something.
    Object& Hint(const Speech& speech) const {
        Object& screen = NewScreen();
        Say(screen, speech, Bottom, {0, 160});
        return screen;
    }

    // `Say` returns the bubble, which `TapToContinue` needs; `next` then runs on the manager when
    // the player taps.
    Object& Explain(const Speech& speech, Image& aim, Tail tail, TutorialManager::Step next) const {
        Object& screen = NewScreen();
        TapToContinue(screen, Say(screen, speech, aim, tail)).OnClick.Add(&_director, next);
        return screen;
    }

    Image& AimAtGround(Vec3 point, Vec2 size) const {
        // `AimAt` follows an object and takes no bare position, so an empty child marks the point.
        return AimAt(Panel(), _ground.AddChild("AimPoint", point), size);
    }

    Image& AimAtTable() const { return AimAt(Panel(), *_parts.blocksContainer, {1060, 340}, "rounded"); }

    // A reference is enough, since the builder is gone before `BuildFirstLessons` returns.
    GameSceneParts& _parts;
    TutorialManager& _director;
    Object& _ground = Object::Create("LessonGround");
};

}  // namespace

void BuildFirstLessons(GameSceneParts& parts) {
    // The builder is made inside the case, so other levels do not even get an empty
    // "LessonGround".
    switch (LevelData::Level()) {
        case 1: return FirstLessons(parts).BuildLevel1();
        case 2: return FirstLessons(parts).BuildLevel2();
        case 3: return FirstLessons(parts).BuildLevel3();
    }
}

}  // namespace content
