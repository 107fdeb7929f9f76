/*
 * Builds the popup that asks whether to resume a saved game, and gives SaveManager the labels and
 * the heart it needs to show the saved level, wave and castle. The two buttons lead to its Load
 * and DontLoad.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/Popup.h"
#include "game/save/SaveManager.h"

namespace content {
namespace {

using namespace ui;

/// One of the three read-outs, with its caption. Returns the place for its value.
Object& AddReadOut(Object& panel, const std::string& caption, float x) {
    // The caption also names the object. Wells 240 wide at -264, 0 and 264 leave gaps of 24.
    Object& well = Well(panel, caption, At(Top, {x, -375}, {240, 250})).GetObject();
    Paragraph(well, "Caption", At(Top, {0, -50}, {220, 60}), caption, theme::TextS).color = theme::SoftInk;
    return Node(well, "Value", At(Bottom, {0, 100}, {200, 140}));
}

}  // namespace

void BuildSaving(GameSceneParts&) {
    Object& canvas = ScreenCanvas("SaveManager", Order::Popups);
    auto& manager = canvas.Add<SaveManager>();
    const PopupParts popup = Popup(canvas, "ResumeWindow", {900, 960}, "WELCOME BACK");
    manager.Popup = popup.window;

    Paragraph(popup.panel, "Question", At(Top, {0, -170}, {800, 100}), "Carry on where you left off?");
    manager.levelText = Text(AddReadOut(popup.panel, "LEVEL", -264), "Level", Fill(), "", theme::TextXL);
    manager.waveText = Text(AddReadOut(popup.panel, "WAVE", 0), "Wave", Fill(), "", theme::TextXL, theme::Yellow);
    Object& hearts = AddReadOut(popup.panel, "CASTLE", 264);
    const Box heart = At(Center, {}, Vec2(140));
    // The faded heart and the full one share a box. As the full one is filled only in part, from a
    // vertical fill, the faded one shows how much is lost.
    Icon(hearts, "Lost", heart, "icon_heart").color = theme::Ink.WithAlpha(0.3f);
    manager.heartImg = Icon(hearts, "Left", heart, "icon_heart");
    manager.heartImg->fillMethod = FillMethod::Vertical;

    popup.AddButton("Resume", At(Bottom, {0, 320}, {620, 170}), "CONTINUE", "icon_play")
        .button.OnClick.Add(&manager, &SaveManager::Load);
    popup.AddButton("StartOver", At(Bottom, {0, 140}, {520, 130}), "START OVER", "icon_restart", Tone::Red)
        .button.OnClick.Add(&manager, &SaveManager::DontLoad);
}

}  // namespace content
