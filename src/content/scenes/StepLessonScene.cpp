/*
 * Prepares the step-by-step lesson: it changes the kinds the table deals, then builds the markers,
 * buttons, dim layers, aims and texts, and hands them to a lesson object owned by the tutorial
 * director. BuildStepLesson does nothing on other levels, or when the level does not ask for such
 * a lesson. The helpers pass results to one another through the fields of the lesson, so their
 * order matters. The table, the HUD, the drag sensor and the director with its panel and cut-out
 * mask must be in place beforehand.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/LessonKit.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/LevelFiles.h"
#include "game/table/TableController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"
#include "game/tutorial/steps/Tutorial1.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/tutorial/CutOutMask.h"

namespace content {
namespace {

using namespace ui;
using Lesson = Tutorial::Scripts::Tutorial1;

// Hides its target from the start of a wave to the end of it. It sits on the canvas and not on the
// target, so it does not switch itself off along with what it hides. The target has to be set
// before the first wave event, because the handlers use it unchecked.
class HiddenInBattle : public Component {
public:
    Ref<Object> target;

private:
    void Start() override {
        EventsManager::OnWaveStart.Add(this, [this] { target->SetActive(false); });
        EventsManager::OnWaveEnd.Add(this, [this] { target->SetActive(true); });
    }
};

/// The lesson deals by place in the table's list, and its merges only work out if places 0 and 1 hold one kind.
/// That kind and the next must be at most two cells wide when turned, to fit side by side.
void ChooseKinds(TableController& table) {
    constexpr int Domino = 0, Elbow = 4;
    auto& kinds = table._figurePrefabList;
    // Afterwards places 0 and 1 share the kind of place 0, and place 2 repeats the one from place
    // 4. The kinds that stood at 1 and 2 are overwritten, and at() throws if the list is shorter
    // than five.
    kinds.at(1) = kinds.at(Domino);
    kinds.at(2) = kinds.at(Elbow);
}

// The lists name the cells that each mark covers: two in a line for the first two figures, three
// in a corner for the third, and a two by two square for the merge.
void AddMarkers(Lesson& lesson, Object& root) {
    const std::vector<Vec2i> domino{{0, 0}, {0, 1}};
    lesson.ShowArea1 = TargetMarker(root, domino, lesson._firstFigurePlace);
    lesson.ShowArea2 = TargetMarker(root, domino, lesson._secondFigurePlace);
    lesson.ShowArea3 = TargetMarker(root, {{0, 0}, {0, 1}, {1, 0}}, lesson._thirdFigurePlace);
    lesson.ShowArea5 = TargetMarker(root, {{0, 0}, {0, 1}, {0, 2}}, lesson._fifthFigurePlace);
    lesson.ShowArea6 = TargetMarker(root, {{0, 0}}, lesson._sixthFigurePlace);
    lesson.ShowArea7 = TargetMarker(root, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, lesson._mergeFigurePlace);
}

void AddSensors(Lesson& lesson, GameSceneParts& parts, Object& hudCanvas) {
    lesson.Sensor = parts.dragSensor;
    lesson.SensorBlocker = parts.tutorial->blockerSensor;
    // The box spans the upper half of the canvas less a strip of 220 units at the top. Shrinking
    // it by 220 and shifting its centre down by 110 leaves the lower edge at mid-height.
    lesson.BlockSensor = Hidden(Blocker(hudCanvas, "BoardBlocker", {{0, 0.5f}, TopRight, {0, -110}, {0, -220}}));
}

// The lit button and its grey cover fill the same node and both start hidden. That node also
// becomes the lesson's reroll, its hand point and the spawn button of the HUD, so this must run
// before AddAims and the list of things to hide, which read it.
void AddFreeReroll(Lesson& lesson, GameSceneParts& parts, Object& hudCanvas) {
    Object& reroll = Node(hudCanvas, "LessonReroll", At(Bottom, {-375, 375}, {270, 130}));
    const ButtonParts free = TextButton(reroll, "FreeReroll", Fill(), "FREE", "icon_reroll", Tone::Orange);
    const ButtonParts cover = TextButton(reroll, "FreeRerollOff", Fill(), "FREE", "icon_reroll", Tone::Grey);
    cover.button.interactable = false;
    Hidden(free.object);
    lesson.RerollFree = free.button;
    lesson.RerollBlocker = Hidden(cover.object);
    lesson.Reroll = lesson.RerollHandPoint = parts.hud->_spawnBtn = reroll;
    hudCanvas.Add<HiddenInBattle>().target = reroll;
}

/// The lesson takes its own dim layer away after the opening; a lighter one stays for its later spotlights.
void AddDimLayers(Lesson& lesson, Object& focuser) {
    const auto add = [&](float alpha) -> Object& {
        Object& dim = Node(focuser, "LessonDim", At(Center, {}, Vec2(20000)));
        dim.Add<CutOutMask>().color = theme::Dim.WithAlpha(alpha);
        return dim;
    };
    // With ordinary alpha blending the two layers together dim by 1 - 0.4 * 0.7 = 0.72, and this
    // one alone leaves 0.6. It is not stored in the lesson, so it outlasts the layer that is.
    add(0.6f);
    lesson.CutOutMask = add(0.3f);
}

// Needs the lesson's panel and reroll node to be set already.
void AddAims(Lesson& lesson, GameSceneParts& parts, Object& root, const LevelInfo& level) {
    const auto onCell = [&](Vec2i cell, Vec3 offset, float size) -> Image& {
        Object& anchor = root.AddChild("Anchor");
        // The anchor takes its place from the cell, while the offset goes to a child, so the two
        // do not interfere.
        anchor.Add<TargetArea>().startCell = cell;
        return AimAt(*lesson.TutorialPanel, anchor.AddChild("Point", offset), Vec2(size));
    };
    Object& panel = *lesson.TutorialPanel;
    // AddTexts picks these by position: 0 castle, 1 entrance, 2 blocks, 3 reroll, 4 battle button.
    // Reordering them would point the texts at the wrong things. The second needs a level with at
    // least one wave and one entrance, or at() throws.
    lesson.AimImages = {onCell(level.AimIndex, {1, 1.5f, 1}, 380),
                        onCell(level.WaveInfos.at(0).entrances.at(0).StartIndex, {}, 280),
                        AimAt(panel, *parts.blocksContainer, {1040, 330}, "rounded"),
                        AimAt(panel, *lesson.Reroll, Vec2(340)), AimAt(panel, *parts.battleButton, Vec2(490))};
}

void AddTexts(Lesson& lesson, TutorialManager& director) {
    // Places run from 0 to 10. Place 3 stays empty, since no text below is made for it.
    lesson.TutorialTexts.resize(11);
    const auto screen = [&](int index) -> Object& {
        return *(lesson.TutorialTexts.at(index) = LessonScreen(*lesson.TutorialPanel, fmt::format("Text{}", index)));
    };
    // These screens move on with a tap, which calls the given step of the director. The hints and
    // the two texts that point at a button add no such tap.
    const auto explain = [&](int index, const Speech& speech, Tail tail, void (TutorialManager::*next)()) {
        Object& text = screen(index);
        TapToContinue(text, Say(text, speech, *lesson.AimImages.at(index), tail)).OnClick.Add(&director, next);
    };
    const auto hint = [&](int index, const Speech& speech) { Say(screen(index), speech, Bottom, {0, 160}); };

    explain(0, {"YOUR CASTLE", "Keep it standing, whatever comes.", "icon_heart"}, Tail::Up, &TutorialManager::ToStep2);
    explain(1, {"THE ENEMY", "They come in here and follow the arrows.", "icon_skull"}, Tail::Down,
            &TutorialManager::ToStep2_2);
    explain(2, {"YOUR BLOCKS", "Each one is a wall with a cannon on top.", "icon_block"}, Tail::Down,
            &TutorialManager::ToStep3);
    hint(4, {"BUILD", "Drag the block onto the marked tiles.", "icon_block"});
    hint(5, {"TURN", "Tap the next block to turn it.", "icon_reroll"});
    hint(6, {"MAKE IT FIT", "Turn each block to match its mark, then place it.", "icon_block"});
    Say(screen(7), {"NEW BLOCKS", "Out of blocks? These are on the house.", "icon_reroll"}, *lesson.AimImages.at(3),
        Tail::Down);
    hint(8, {"REINFORCE", "Merge the first block, then put the others on their marks.", "icon_merge"});
    Say(screen(9), {"READY", "Your maze is built. Let them come!", "icon_swords"}, *lesson.AimImages.at(4), Tail::Down);
    hint(10, {"MERGE", "Drop a block on its twin to make it stronger.", "icon_merge"});
}

}  // namespace

void BuildStepLesson(GameSceneParts& parts) {
    if (LevelData::Level() != Lesson::Level) return;
    // Levels count from 1 and the list from 0.
    const LevelInfo& level = *LevelFiles::All().at(Lesson::Level - 1);
    if (!level.StepByStepLesson) return;

    TutorialManager& director = *parts.tutorial;
    // The director shares ownership, so the reference below stays valid after this function
    // returns.
    director._tutorial1 = std::make_shared<Lesson>();
    Lesson& lesson = *director._tutorial1;
    TableController& table = *parts.table->Get<TableController>();
    // Changes the list that BuildTable filled, so it must come after that and before the first
    // figures are dealt.
    ChooseKinds(table);
    lesson.Table = table.sensorsParent;
    lesson.Castle = parts.castle;
    lesson.BattleHandPoint = parts.battleButton;

    Object& root = Object::Create("StepLesson");
    Object& hudCanvas = ScreenCanvas("StepLessonControls", Order::Hud);
    AddMarkers(lesson, root);
    AddSensors(lesson, parts, hudCanvas);
    AddFreeReroll(lesson, parts, hudCanvas);
    lesson.HideOnStartStep1 = {parts.blocksContainer, parts.battleButton, lesson.Reroll, parts.topBar};

    lesson.TutorialPanel = Hidden(Node(*director.tutorialPanel->Parent(), "StepLessonPanel"));
    lesson.Hand = AddHand(*lesson.TutorialPanel);
    // The layers go beside the director's own dim layer, under the same focuser, so they follow
    // the same hole.
    AddDimLayers(lesson, *director._cutOutMask->Parent());
    AddAims(lesson, parts, root, level);
    AddTexts(lesson, director);
}

}  // namespace content
