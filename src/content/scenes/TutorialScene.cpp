/*
 * Equips the tutorial director with what its lessons need: existing buttons and boosters, blockers
 * that catch taps, a spotlight, a hand and the first hint texts. The director itself comes from
 * the scene parts, and this code fills in its fields. BuildStepLesson later looks up the parents
 * of the panel and of the dim layer set here, so this has to run before it.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/LessonKit.h"
#include "game/boosters/Booster.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWidgets.h"
#include "services/tutorial/CutOutMask.h"
#include "services/tutorial/FadeFocus.h"

namespace content {
namespace {

using namespace ui;

/// Canvas units from the bottom of the screen.
constexpr float ButtonsTop = 460;
// The two blockers meet at 460: one covers 0 to 460, the other 460 to 800, so either area can be
// shut without the other.
constexpr float TableTop = 800;

/// Returns the dim layer.
Object& AddSpotlight(Object& canvas) {
    Image& hole = Picture(canvas, "Focuser", At(Center, {}, Vec2(100)), "circle");
    // The dim layer is a child of this masked circle, and its CutOutMask darkens what lies outside
    // the hole. Moving or resizing the hole therefore moves the light.
    Hidden(hole.GetObject()).Add<Mask>();
    canvas.Add<FadeFocus>()._focuser = hole;
    // It moves with the hole, and must cover any screen from any corner.
    Object& dim = Hidden(Node(hole.GetObject(), "Dim", At(Center, {}, Vec2(20000))));
    dim.Add<CutOutMask>().color = theme::Dim;
    return dim;
}

// Stretches across the full width and starts hidden. For the band from 460 to 800 the centre is at
// 630 and the height is 340.
Object& AddBandBlocker(Object& canvas, std::string name, float bottom, float top) {
    return Hidden(
        Blocker(canvas, std::move(name), {BottomLeft, BottomRight, {0, (bottom + top) / 2}, {0, top - bottom}}));
}

void HandOverControls(TutorialManager& director, const GameSceneParts& parts) {
    // The boosters are looked up by the numeric value of their type, so their order in the scene
    // parts must follow the enum. A type beyond the list throws.
    const auto booster = [&](BoosterType type) { return parts.boosters.at(static_cast<std::size_t>(type)); };
    director.newBlock = booster(BoosterType::NewBlock);
    director.cannonBoost = booster(BoosterType::CannonBoost);
    director.freeze = booster(BoosterType::Freeze);
    // Both fields refer to the one settings button.
    director.settingsBtn = director.settingsBtn2 = parts.settingsButton;
    parts.settingsButton->GetObject().Add<ShutDuringLessons>();
    director.battleBTNRect = RectTransform::Of(*parts.battleButton);
    director.rerollBTN = parts.rerollButton->Get<Button>();
    director.rerollBTNRect = RectTransform::Of(*parts.rerollButton);
    director.sensor = parts.dragSensor;
    director.tableSensor = parts.tableSensor;
}

}  // namespace

void BuildTutorial(GameSceneParts& parts) {
    TutorialManager& director = *parts.tutorial;
    HandOverControls(director, parts);

    Object& canvas = ScreenCanvas("Tutorial", Order::Tutorial);
    director.blockSensor = AddBandBlocker(canvas, "ButtonsBlocker", 0, ButtonsTop);
    director.blockerTableSensor = AddBandBlocker(canvas, "TableBlocker", ButtonsTop, TableTop);
    director._cutOutMask = AddSpotlight(canvas);
    director.tutorialPanel = Hidden(Node(canvas, "TutorialPanel"));
    director.hand = AddHand(*director.tutorialPanel);

    // Sized up front so that places can be filled by index. Of the texts only 6 and 8 of the first
    // tutorial are made here; the remaining entries stay empty, so code that reads them must
    // expect that.
    director._aimImages.resize(22);
    director.tutorial1Texts.resize(11);
    director.tutorial2Texts.resize(3);
    director.tutorial3Texts.resize(4);
    director.tutorial4Texts.resize(15);

    const auto addText = [&](int index, const Speech& speech) {
        Object& screen = LessonScreen(*director.tutorialPanel, "Hint");
        Say(screen, speech, Bottom, {0, 160});
        director.tutorial1Texts.at(index) = screen;
    };
    addText(6, {"MERGE", "Drop a block on its twin to make it stronger.", "icon_merge"});
    addText(8, {"BUILD", "Put all your blocks on the board.", "icon_block"});
}

}  // namespace content
