/*
 * Builds the two panels that go with a defeat, a revive offer and a result panel, each a modal on
 * its own canvas. The revive panel comes first because the result panel has a REVIVE button too,
 * and both buttons call the same RevivePanelUi. The builders create the objects and store
 * references in the two components, whose methods the buttons call. The HUD must be built before
 * this runs, since the purse follows its coin label.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/Modal.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/LosePanelUi.h"
#include "game/ui/RevivePanelUi.h"
#include "game/ui/TextFollower.h"

namespace content {
namespace {

using namespace ui;

// The middle of the button lies y above the panel's bottom edge; 140, 310 and 480 give rows 170
// apart.
Box ButtonAt(float y) {
    return At(Bottom, {0, y}, {560, theme::ButtonHeight});
}

/// Returns the value's label.
Label& AddResult(Object& panel, float x, std::string icon, std::string caption) {
    Object& well = Well(panel, "Result", At(Top, {x, -500}, {360, 190})).GetObject();
    Paragraph(well, "Caption", At(Top, {0, -44}, {330, 56}), std::move(caption), theme::TextS);
    Icon(well, "Icon", At(Bottom, {-100, 66}, {88, 88}), std::move(icon));
    return Text(well, "Value", At(Bottom, {50, 66}, {200, 88}), "", theme::TextL);
}

Object& AddReviveButton(Object& panel, RevivePanelUi& revive, float y) {
    const ButtonParts button = TextButton(panel, "Revive", ButtonAt(y), "REVIVE", "icon_video", Tone::Purple);
    button.button.OnClick.Add(&revive, &RevivePanelUi::Revive);
    return button.object;
}

RevivePanelUi& BuildRevivePanel() {
    Object& canvas = ScreenCanvas("RevivePanel", Order::Panels);
    const ModalParts modal = Modal(canvas, "Screen", {880, 1200}, "KEEP FIGHTING?", Tone::Purple);
    auto& revive = canvas.Add<RevivePanelUi>();
    revive._mainPanel = modal.screen;
    Icon(modal.panel, "Heart", At(Top, {0, -250}, {240, 240}), "icon_heart");
    revive.waveCount = AddResult(modal.panel, 0, "icon_flag", "Waves held");
    AddReviveButton(modal.panel, revive, 480);
    TextButton(modal.panel, "GiveUp", ButtonAt(310), "TRY AGAIN", "icon_restart")
        .button.OnClick.Add(&revive, &RevivePanelUi::Restart);
    TextButton(modal.panel, "NoThanks", ButtonAt(140), "NO THANKS", "icon_close", Tone::Grey)
        .button.OnClick.Add(&revive, &RevivePanelUi::NoThanks);
    return revive;
}

}  // namespace

void BuildLosePanels(GameSceneParts& parts) {
    RevivePanelUi& revive = BuildRevivePanel();
    Object& canvas = ScreenCanvas("LosePanel", Order::Panels);
    const ModalParts modal = Modal(canvas, "Screen", {880, 1140}, "DEFEAT", Tone::Red);
    auto& lose = canvas.Add<LosePanelUi>();
    lose._mainPanel = modal.screen;
    Icon(modal.panel, "Skull", At(Top, {0, -250}, {240, 240}), "icon_skull");
    // Each well is 360 wide, so middles at -195 and 195 leave a gap of 30.
    lose._waveText = AddResult(modal.panel, -195, "icon_flag", "Waves held");
    lose._killedEnemyCountText = AddResult(modal.panel, 195, "icon_swords", "Enemies faced");

    const CounterParts coins = Counter(modal.panel, "Purse", At(TopRight, {-160, -170}, {200, 72}), "icon_coin");
    // The HUD label is found by searching below the parent of _coinHolderTransform, so that parent
    // must exist and hold a Label.
    coins.label.GetObject().Add<TextFollower>().followedLabel =
        parts.hud->_coinHolderTransform->Parent()->GetInChildren<Label>();
    lose._coinText = coins.label;
    lose.coinHolder = coins.object;

    // The revive button covers it for as long as there is one.
    Paragraph(modal.panel, "Advice", ButtonAt(310), "A longer maze gives your cannons more time.", theme::TextS);
    lose.revive1 =
        Paragraph(modal.panel, "Offer", At(Bottom, {0, 460}, {760, 80}), "Fight on with 10 <sprite=icon_heart>")
            .GetObject();
    // The second and third offers have nothing to draw; these empty nodes give revive2 and revive3
    // an object to refer to.
    lose.revive2 = Node(modal.panel, "SecondOffer");
    lose.revive3 = Node(modal.panel, "ThirdOffer");
    // Uses the same box as the advice, so the two heights must change together. The click goes to
    // the revive component, not to this panel's own.
    lose.reviveBtn = AddReviveButton(modal.panel, revive, 310);
    TextButton(modal.panel, "TryAgain", ButtonAt(140), "TRY AGAIN", "icon_restart")
        .button.OnClick.Add(&lose, &LosePanelUi::Restart);
}

}  // namespace content
