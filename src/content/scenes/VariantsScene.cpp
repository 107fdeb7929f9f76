#include "content/scenes/GameSceneParts.h"
#include "content/templates/ServiceSettings.h"
#include "content/ui/UiKit.h"
#include "game/paths/MyPath.h"
#include "services/boot/ManualSwitchButton.h"
#include "services/remote/FirebaseManager.h"

namespace content {
namespace {

void BuildVersionButtons(Object& panel) {
    using enum ManualVersion;
    float y = -170;
    for (const ManualVersion version : {Control, A, B, C, D}) {
        const ui::ButtonParts parts = ui::TextButton(panel, fmt::format("Version{}", NameOf(version)),
                                                     ui::At(ui::Top, {0, y}, {260, 96}), " ", {}, ui::Tone::Grey);
        auto& button = parts.object.Add<ManualSwitchButton>();
        button.Version = version;
        button.Text = parts.label;
        parts.button.OnClick.Add(&button, &ManualSwitchButton::Switch);
        y -= 104;
    }
}

}  // namespace

void BuildVariants(GameSceneParts& parts) {
    // Ahead of the others, because a copy drops the listeners of the kept instance.
    Object::Create("FirebaseManager").Add<FirebaseManager>().creationOrder = -910;

    const ServiceSettings settings = ServiceSettings::Load();
    Object& canvas = ui::ScreenCanvas("Variants", ui::Order::Hud);
    auto& switcher = canvas.Add<ManualTestSwitcher>();
    switcher.creationOrder = -900;
    switcher.Test = settings.test;
    switcher.CurrentTestName = settings.testName;
    switcher.OnLeavingLevel.Add(&switcher, &MyPath::ClearDatas);
    parts.testSwitcher = switcher;

    Object& panel = ui::Node(canvas, "VersionPanel", ui::At(ui::MiddleLeft, {150, 200}, {280, 660}));
    panel.SetActive(false);
    switcher.ToEnable.emplace_back(panel);
    BuildVersionButtons(panel);

    auto& determiner = canvas.Add<FirebaseVersionDeterminer>();
    determiner.TestSwitcher = switcher;
    determiner.Text = ui::Text(panel, "VariantText", ui::At(ui::Top, {0, -55}, {280, 110}), "", theme::TextS);
    determiner.Text->wrap = true;
}

}  // namespace content
