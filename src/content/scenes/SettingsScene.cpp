/*
 * Builds the settings modal, with three toggles and the RESTART and PLAY buttons, and the gear on
 * the top bar that opens it. The game manager and the top bar must already be in parts; the gear
 * button is added to parts here for others to use.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/Modal.h"
#include "game/flow/GameManager.h"
#include "game/ui/MyToggle.h"
#include "game/ui/SettingPanelUI.h"

namespace content {
namespace {

using namespace ui;

void AddToggle(Object& panel, int row, SettingsToggleType type, const std::string& name, std::string icon) {
    // Rows are 156 apart: 0, 1 and 2 have their middles 200, 356 and 512 below the top, and a
    // height of 136 leaves gaps of 20.
    Object& well = Well(panel, name + "Row", At(Top, {0, -200 - 156 * row}, {720, 136})).GetObject();
    Icon(well, "Icon", At(MiddleLeft, {80, 0}, {92, 92}), std::move(icon));
    Paragraph(well, "Name", Fill(150, 10, 250, 10), name).align = TextAlign::Left;

    const SwitchParts parts = Switch(well, name, At(MiddleRight, {-130, 0}, {200, 100}));
    auto& toggle = parts.object.Add<MyToggle>();
    toggle._toggleType = type;
    toggle._toggleIMG = parts.knob;
    toggle._on = "knob_on";
    toggle._off = "knob_off";
    toggle._onPos = parts.onPosition;
    toggle._offPos = parts.offPosition;
    parts.button.OnClick.Add(&toggle, &MyToggle::OnClick);
}

}  // namespace

void BuildSettings(GameSceneParts& parts) {
    Object& canvas = ScreenCanvas("SettingsPanel", Order::Popups);
    const ModalParts modal = Modal(canvas, "Screen", {860, 870}, "SETTINGS");
    auto& settings = canvas.Add<SettingPanelUI>();
    settings._mainPanel = modal.screen;
    AddToggle(modal.panel, 0, SettingsToggleType::Music, "Music", "icon_music");
    AddToggle(modal.panel, 1, SettingsToggleType::Sounds, "Sound", "icon_sound");
    AddToggle(modal.panel, 2, SettingsToggleType::Haptics, "Vibration", "icon_vibration");

    // Two buttons 350 wide at -185 and 185 leave 20 between them.
    const Vec2 size{350, theme::ButtonHeight};
    TextButton(modal.panel, "RestartLevel", At(Bottom, {-185, 150}, size), "RESTART", "icon_restart", Tone::Red)
        .button.OnClick.Add(parts.gameManager, &GameManager::Restart);
    TextButton(modal.panel, "CloseSettings", At(Bottom, {185, 150}, size), "PLAY", "icon_play")
        .button.OnClick.Add(&settings, &SettingPanelUI::Close);

    // Stored before the lines below, which reach the button through parts.
    parts.settingsButton =
        IconButton(*parts.topBar, "Settings", At(TopLeft, {86, -88}, Vec2(theme::IconButtonSize)), "icon_gear").button;
    parts.settingsButton->OnClick.Add(&settings, &SettingPanelUI::Open);
    settings.opener = parts.settingsButton;
}

}  // namespace content
