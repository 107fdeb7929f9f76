/*
 * Builds the two scenes shown before the game, both with the same splash picture and a different
 * status text. The boot scene sets up sound, outside services and the remote defaults, and gives
 * its loader the scenes it can lead to and a popup for a lost connection. The loading scene only
 * waits and then leads back to the boot scene, so the two can follow each other. The title picture
 * is split into two public functions, so other scenes can use it as well.
 */
#include "content/scenes/BootScenes.h"

#include "content/scenes/Scenes.h"
#include "content/templates/ServiceSettings.h"
#include "content/templates/ServiceTemplates.h"
#include "content/ui/Popup.h"
#include "engine/camera/Camera.h"
#include "services/boot/FirebaseInitializationWaiter.h"
#include "services/boot/NoInternetConnectionPopup.h"
#include "services/boot/Splash.h"
#include "services/boot/SuiteLoader.h"
#include "services/remote/FirebaseManager.h"

namespace content {
namespace {

constexpr Color Sky = Color::Hex(0x3fa9f5);

void BuildSplash(std::string status) {
    Object::Create("MainCamera").Add<Camera>().background = Sky;
    Object& canvas = ui::ScreenCanvas("Splash", ui::Order::Transition);
    auto& splash = canvas.Add<Splash>();
    splash.group = canvas.Add<CanvasGroup>();
    // The landscape goes in before title, bricks and status, which would otherwise be hidden
    // behind it.
    splash.rays = AddLandscape(canvas);
    AddTitle(canvas);

    // Four places 90 apart, at -135, -45, 45 and 135, which centres the row.
    float x = -135;
    for (const ui::Tone tone : {ui::Tone::Red, ui::Tone::Yellow, ui::Tone::Blue, ui::Tone::Purple}) {
        Object& place = ui::Node(canvas, "BrickPlace", ui::At(ui::Bottom, {x, 300}, {72, 72}));
        // The brick is a child of its place, so it can hop around a fixed point. Its picture of
        // 120, scaled by 0.6, comes to the 72 of the place.
        Object& brick =
            ui::Picture(place, "Brick", ui::At(ui::Center, {}, {120, 120}), ui::ButtonSprite(tone)).GetObject();
        brick.SetLocalScale(0.6f);
        splash.hoppers.emplace_back(brick);
        x += 90;
    }
    ui::Text(canvas, "Status", ui::At(ui::Bottom, {0, 200}, {800, 70}), std::move(status));
}

// Needs the finished loader, because the retry button calls it. The caller then gives the window
// back to that same loader.
Window& BuildNoInternetPopup(FirebaseInitializationWaiter& loader) {
    Object& canvas = ui::ScreenCanvas("BootPopups", ui::Order::Video);
    const ui::PopupParts popup =
        ui::Popup<NoInternetConnectionPopup>(canvas, "NoInternet", {860, 800}, "No connection", ui::Tone::Red);
    ui::Icon(popup.panel, "Icon", ui::At(ui::Top, {0, -240}, {240, 240}), "icon_no_wifi");
    ui::Paragraph(popup.panel, "Text", ui::At(ui::Top, {0, -460}, {720, 160}),
                  "Please check your internet connection and try again.");
    popup.AddButton("Retry", ui::At(ui::Bottom, {0, 140}, {520, theme::ButtonHeight}), "TRY AGAIN", "icon_restart")
        .button.OnClick.Add(&loader, &FirebaseInitializationWaiter::TryAgain);
    return popup.window;
}

}  // namespace

Object& AddLandscape(Object& canvas) {
    // Both run past the screen, where their soft edges do not show.
    ui::Picture(canvas, "Sky", ui::Fill(-200, 0, -200, -20), "splash_sky");
    Object& rays =
        ui::Picture(canvas, "Rays", ui::At(ui::Center, {0, -20}, {2600, 2600}), "rays", White.WithAlpha(0.22f))
            .GetObject();
    // The anchors stretch the picture over the lower half, and the size is added to that span. A
    // canvas 1080 wide gets hills 1120 wide, 20 past each side. Drawn after the rays, they hide
    // the lower part of them.
    ui::Picture(canvas, "Hills", {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .position = {}, .sizeDelta = {40, 20}},
                "splash_hills");
    return rays;
}

void AddTitle(Object& parent) {
    ui::Icon(parent, "Castle", ui::At(ui::Center, {0, -10}, {960, 800}), "splash_castle");
    // The colour given at the end applies to the first half of the name, and the markup turns the
    // second half white.
    ui::Text(parent, "Title", ui::At(ui::Center, {0, 600}, {980, 240}), "BRICK<color=#ffffff>HOLD</color>", 170,
             theme::Yellow);
    ui::Text(parent, "Slogan", ui::At(ui::Center, {0, 465}, {900, 80}), "Build. Merge. Hold!", theme::TextL);
}

void BuildBootScene() {
    const ServiceSettings settings = ServiceSettings::Load();
    AddSoundManager();
    AddOutsideServices();
    // The defaults are in place before the loader is even created, so there are values to use if
    // nothing arrives from the server.
    Object::Create("FirebaseManager").Add<FirebaseManager>().Defaults = settings.defaults;

    auto& loader = Object::Create("BootLoader").Add<FirebaseInitializationWaiter>();
    loader.WaitSecondsToFinishInitialization = settings.waitSeconds;
    loader.ShowPopup = settings.showPopup;
    loader.ControlVersion = ControlScene;
    loader.BVersion = VariantBScene;
    loader.PelkoScene = LoadingScene;
    BuildSplash("Loading...");
    // Comes last because popup and loader refer to each other: the loader has to exist before its
    // popup can be built.
    loader.Popup = BuildNoInternetPopup(loader);
}

void BuildLoadingScene() {
    AddOutsideServices();
    auto& loader = Object::Create("SuiteLoader").Add<SuiteLoader>();
    loader.nextScene = BootScene;
    // Taken from its own setting, separate from the wait of the boot scene's loader.
    loader.patience = ServiceSettings::Load().loadingSeconds;
    BuildSplash("Connecting...");
}

}  // namespace content
