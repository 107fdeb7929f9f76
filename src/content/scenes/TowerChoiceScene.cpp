/*
 * Builds the popup in which the player picks one of two towers. Both cards come from AddOffer,
 * which turns an Offer into a picture, a text and a button. The button calls the panel's method
 * for that tower and then closes the panel.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/TowerTemplates.h"
#include "content/ui/Modal.h"
#include "game/ui/ChooseCannonPanelUI.h"

namespace content {
namespace {

using namespace ui;

// Plain pointers to literals, so an Offer can be passed as a temporary. The last member is the
// method of the panel that makes the choice.
struct Offer {
    const char* control;
    const char* title;
    const char* icon;
    const char* description;
    Tone tone;
    void (ChooseCannonPanelUI::*choose)();
};

void AddOffer(Object& panel, float x, const Offer& offer, ChooseCannonPanelUI& choice) {
    Object& card = Well(panel, "Card", At(Center, {x, -35}, {410, 720})).GetObject();
    Picture(card, "Glow", At(Top, {0, -180}, {380, 380}), "rays", White);
    Icon(card, "Picture", At(Top, {0, -180}, {290, 290}), offer.icon);
    Paragraph(card, "Description", At(Top, {0, -440}, {360, 170}), offer.description, theme::TextS);
    Button& button =
        TextButton(card, offer.control, At(Bottom, {0, 100}, {360, 136}), offer.title, "icon_check", offer.tone).button;
    // Added ahead of Close, so the choice is made while the panel is still open.
    button.OnClick.Add(&choice, offer.choose);
    button.OnClick.Add(&choice, &ChooseCannonPanelUI::Close);
}

}  // namespace

void BuildTowerChoice(GameSceneParts& /*parts*/) {
    Object& canvas = ScreenCanvas("ChooseCannonPanel", Order::Popups);
    const ModalParts modal = Modal(canvas, "Screen", {960, 920}, "CHOOSE A TOWER", Tone::Purple);
    auto& choice = canvas.Add<ChooseCannonPanelUI>();
    choice._mainPanel = modal.screen;
    choice._mortar = MortarTemplate();
    choice.Tesla = TeslaTemplate();
    // Cards 410 wide centred at -220 and 220 span -425 to -15 and 15 to 425. That leaves a gap of
    // 30 and fits the panel's 960.
    AddOffer(modal.panel, -220,
             {"ChooseMortar", "MORTAR", "icon_mortar", "Lobs heavy shells that blast whole crowds from afar.",
              Tone::Orange, &ChooseCannonPanelUI::SelectedMorter},
             choice);
    AddOffer(modal.panel, 220,
             {"ChooseTesla", "TESLA", "icon_tesla", "Strikes the enemies around it with lightning.", Tone::Blue,
              &ChooseCannonPanelUI::SelectedTeslaTower},
             choice);
}

}  // namespace content
