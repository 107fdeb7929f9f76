/*
 * Builds the lessons that follow the first three levels: one-tap explanations from a table, and
 * separate ones for the next item, double speed, the boosters, the reroll and the hammer. A cue
 * holds two indices, one for the aim and one for the text, and each helper puts what it builds
 * into those slots of the director, which shows them later. Everything is built whatever the level
 * is. The tutorial manager with its boosters, the hud, the next item's holder and the reroll
 * controls have to exist first.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/FigureKinds.h"
#include "content/ui/LessonKit.h"
#include "game/boosters/Booster.h"
#include "game/table/NextItemHolder.h"
#include "game/tutorial/MaskPos.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"

namespace content {
namespace {

using namespace ui;
using Director = TutorialManager;
using Step = void (Director::*)();

// One row makes one screen with its aim; the cue alone decides the slots, so the order of the rows
// is free.
struct Explanation {
    Cue cue;
    Speech speech;
    Tail tail;  ///< Up for a spot high on the screen.
    Step onTap;
};

// The portals take two rows: a tap on the first leads to `PortalTutorial2`, and a tap on the
// second ends the lesson.
const Explanation Explanations[] = {
    {cues::Mine,
     {"MINE", "It blows up under enemies. Steer them onto it!", "icon_warning"},
     Tail::Up,
     &Director::OffLevel13Tutorial},
    {cues::Fire,
     {"FIRE TILE", "A block built here shoots burning cannonballs.", "icon_cannon"},
     Tail::Down,
     &Director::OffLevel10Tutorial},
    {cues::Poison,
     {"POISON TILE", "A block built here leaves puddles of poison.", "icon_skull"},
     Tail::Up,
     &Director::OffLevel20Tutorial},
    {cues::Slow,
     {"STICKY TILE", "Enemies slow down here. Lead them across it!", "icon_clock"},
     Tail::Down,
     &Director::OffLevel30Tutorial},
    {cues::Spike,
     {"SPIKES", "They hurt whoever walks over them. Lead the way!", "icon_warning"},
     Tail::Down,
     &Director::OffSpikeTutorial},
    {cues::Entrance,
     {"WATCH OUT", "Enemies come in here too. Guard every entrance!", "icon_swords"},
     Tail::Down,
     &Director::OffLevel30EntranceTutorial},
    {cues::PortalIn,
     {"PORTALS", "Enemies who step into one portal...", "icon_star"},
     Tail::Down,
     &Director::PortalTutorial2},
    {cues::PortalOut,
     {"PORTALS", "...pop out of the other. Guard both ends!", "icon_star"},
     Tail::Up,
     &Director::OffPortalTutorial},
    {cues::EnemyCannon,
     {"ENEMY CANNON", "This one is not on your side. Build with care!", "icon_cannon"},
     Tail::Up,
     &Director::OffEnemyCannonTutorial},
    {cues::Gate,
     {"GATE", "It changes the number of enemies who walk through.", "icon_flag"},
     Tail::Up,
     &Director::OffLevel26Tutorial},
};

/// Aims are placed before their lesson opens the panel, so they live beside it.
Object& AimsParent(Director& director) {
    return *director.tutorialPanel->Parent();
}

// `text` is the director's own slot, taken by reference, so the assignment registers the screen
// there.
Object& AddScreen(Director& director, Ref<Object>& text, std::string name) {
    text = LessonScreen(*director.tutorialPanel, std::move(name));
    return *text;
}

void AddExplanation(Director& director, const Explanation& lesson) {
    // Gets a size but no object to follow, unlike the aims made with `AimAt`; its place is set
    // later.
    Image& aim = Aim(AimsParent(director), Vec2(210));
    // `at` throws on an index outside the array, so a wrong cue shows up while the scene is being
    // built.
    director._aimImages.at(lesson.cue.aim) = aim;
    Object& screen = AddScreen(director, director.tutorial4Texts.at(lesson.cue.text), "Explanation");
    TapToContinue(screen, Say(screen, lesson.speech, aim, lesson.tail)).OnClick.Add(&director, lesson.onTap);
}

void AddNextItemLesson(Director& director, const GameSceneParts& parts) {
    // The chain needs a `NextItemHolder` whose `Holder` already has a parent. The new child, 0.9
    // along z, gives the aim an object to follow.
    Object& middle = parts.nextItemHolder->Get<NextItemHolder>()->Holder->Parent()->AddChild("Middle", {0, 0, 0.9f});
    Image& aim = AimAt(AimsParent(director), middle, Vec2(270));
    director._aimImages.at(cues::NextItem.aim) = aim;
    Object& screen = AddScreen(director, director.tutorial2Texts.at(cues::NextItem.text), "NextItem");
    const Speech speech{"UP NEXT", "Use a block, and this one joins your table.", "icon_block"};
    TapToContinue(screen, Say(screen, speech, aim, Tail::Down)).OnClick.Add(&director, &Director::NextItemShown);
    // Despite its name, the list holds just the reroll button here.
    director.Grid = {parts.rerollButton};
}

void AddSpeedLesson(Director& director, const GameSceneParts& parts) {
    // Read from the hud, so `BuildHud` must have run.
    director.speedBtn = parts.hud->_speedImage->GetObject();
    Image& aim = AimAt(AimsParent(director), *director.speedBtn, Vec2(190));
    director._aimImages.at(cues::Speed.aim) = aim;
    Object& screen = AddScreen(director, director.tutorial4Texts.at(cues::Speed.text), "DoubleSpeed");
    // No tap handler and no blocker are added here: the player is to press the real speed button.
    Say(screen, {"IN A HURRY?", "Tap this button to fight at double speed.", "icon_fast_forward"}, aim, Tail::Up);
}

/// A screen that lets the finger onto nothing but a button over the lit control. That button is the lesson's own, so
/// that it goes on whatever state the control is in.
Button& AddLitControl(Director& director, Ref<Object>& text, Cue cue, Object& control, const Speech& speech,
                      Vec2 size) {
    // The blocker is added before the button, so that the button lies above it and still gets the
    // touch. In the other order the blocker would swallow every tap.
    Image& aim = AimAt(AimsParent(director), control, size);
    director._aimImages.at(cue.aim) = aim;
    Object& screen = AddScreen(director, text, control.name + "Lesson");
    Blocker(screen, "Blocker");
    Say(screen, speech, aim, Tail::Down);
    Button& button = TapArea(screen, "Lit" + control.name, At(Center, {}, size));
    // The button starts in the middle of the screen. `MaskPos` gets its rectangle and the
    // control's, to bring the one over the other.
    auto& follower = button.GetObject().Add<MaskPos>();
    follower.self = button.GetRect();
    follower._aimRect = RectTransform::Of(control);
    return button;
}

// The lit button is not the booster's own, so a tap has to be passed on to `Booster::OnClick` by
// hand.
void AddBoosterLesson(Director& director, Cue cue, Booster& booster, const Speech& speech, Step close) {
    Button& lit =
        AddLitControl(director, director.tutorial4Texts.at(cue.text), cue, booster.GetObject(), speech, Vec2(230));
    // In this order: the new block is the lesson's own only while the lesson has not been counted.
    lit.OnClick.Add(&booster, &Booster::OnClick);
    lit.OnClick.Add(&director, close);
}

/// A bubble over the boosters, which it puts out of reach.
Object& AddHint(Director& director, const Speech& speech) {
    Object& screen = LessonScreen(*director.tutorialPanel, "Hint");
    // Covers the lowest 280 units, from 0 to 280 around its middle at 140. The rest of the screen
    // stays free, so that the player can drag blocks during the hint.
    Blocker(screen, "Blocker", At(Bottom, {0, 140}, {1080, 280}));
    Say(screen, speech, Bottom, {0, 150});
    return screen;
}

void AddTargetAreas(Director& director) {
    const std::vector<FigureKind> kinds = LoadFigureKinds();
    const auto marker = [&](int id, Vec2i start) -> Object& {
        // Figure ids count from 1 and the list from 0: id 2 reads entry 1. An id of 0 would make
        // `at` throw.
        return TargetMarker(director.GetObject(), kinds.at(id - 1).Cells, start);
    };
    // These four lessons use the same figure and differ in where it goes.
    director.showArea13 = marker(2, {3, 6});
    director.showArea15 = marker(2, {4, 1});
    director.showArea20 = marker(2, {5, 9});
    director.showArea30 = marker(2, {6, 3});
    director.showAreaSpike = marker(8, {1, 3});
    director.showArea2Figure1 = marker(7, {1, 1});
    director.showArea2Figure2 = marker(8, {3, 5});
    director.showArea2Figure3 = marker(17, {3, 1});
}

void AddRerollLesson(Director& director, const GameSceneParts& parts) {
    // The object around the price, and not the label alone, so that everything in it can be
    // switched together.
    director.rerollFree = parts.rerollPrice->GetObject().Parent();
    director.rerollFreeTag = Hidden(Text(*parts.rerollButton, "Free", Fill(104, 14, 20, 0), "FREE").GetObject());
    const Speech speech{"REROLL", "Need other blocks? This reroll is on the house.", "icon_reroll"};
    // Nothing is passed on to the real reroll button, unlike in the booster lessons. What the tap
    // does is up to `OnCompleteTutorial6`.
    AddLitControl(director, director.tutorial3Texts.at(cues::Reroll.text), cues::Reroll, *parts.rerollButton, speech,
                  Vec2(380))
        .OnClick.Add(&director, &Director::OnCompleteTutorial6);
    // Slot 10 is free: the first lessons use 0 to 5, 8 and 9 of this array.
    director.tutorial1Texts.at(10) =
        AddHint(director, {"NEW BLOCKS", "Drag each one onto its own shape.", "icon_block"});
}

}  // namespace

void BuildLaterLessons(GameSceneParts& parts) {
    Director& director = *parts.tutorial;
    AddNextItemLesson(director, parts);
    AddSpeedLesson(director, parts);
    // The three boosters are dereferenced here, so the director must have them by now.
    AddBoosterLesson(director, cues::NewBlock, *director.newBlock,
                     {"NEW BLOCK", "Your first booster! Tap it for a level 2 block.", "icon_block"},
                     &Director::CloseNewBlockBooster);
    AddBoosterLesson(director, cues::CannonBoost, *director.cannonBoost,
                     {"RAPID FIRE", "Tap it, and all your towers shoot faster for a while.", "icon_cannon_boost"},
                     &Director::CloseCannonBoostTutorial);
    AddBoosterLesson(director, cues::Freeze, *director.freeze,
                     {"FREEZE", "Tap it to stop every enemy in their tracks.", "icon_freeze"},
                     &Director::CloseFreezeTutorial);

    for (const Explanation& lesson : Explanations) AddExplanation(director, lesson);
    director.placementHint = AddHint(director, {"YOUR TURN", "Drag the block onto the marked tiles.", "icon_block"});
    AddTargetAreas(director);

    AddRerollLesson(director, parts);
    // This cue is a text index without an aim, since the lesson is a hint alone and lights up
    // nothing.
    director.tutorial4Texts.at(cues::HammerText) =
        AddHint(director, {"HAMMER", "Drag it onto an obstacle to smash it.", "icon_star"});
}

}  // namespace content
