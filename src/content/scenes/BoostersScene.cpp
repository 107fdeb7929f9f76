/*
 * Builds the four booster buttons with everything that hangs on them: overlays for the off, empty
 * and locked states, the refill panel, the animation of a refilled prize, the countdowns and the
 * freeze effect. BuildBoosters creates the manager first, then runs through the table of looks,
 * and for each one adds a button, its panel and its arrival animation. A tap goes to the Booster,
 * which holds the manager's effect as a listener of its own. Most pieces are created hidden and
 * handed to the Booster or the manager by reference. The order inside the loop matters, because
 * the panel prints a price that must be set before.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/templates/TableTuning.h"
#include "content/templates/TowerTemplates.h"
#include "content/ui/Modal.h"
#include "content/ui/Shine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/boosters/Booster.h"
#include "game/table/layout/SHorizontalOrVerticalLayoutGroup.h"
#include "game/ui/Refusal.h"
#include "game/ui/WideColumn.h"

namespace content {
namespace {

using Channel = AnimationClip::Channel;

// One row per button. The effect is a pointer to a member function of the manager, so a new
// booster needs a row here and a method there, and the code that builds the buttons stays as it
// is.
struct BoosterLook {
    BoosterType type;
    const char* name;
    const char* icon;
    const char* title;
    const char* description;
    void (BoostersManager::*effect)();
};

/// From left to right: the two for building, then the two for battle.
constexpr BoosterLook Looks[] = {
    {BoosterType::NewBlock, "NewBlock", "icon_block", "NEW BLOCK", "Puts a level 2 block on your table.",
     &BoostersManager::NewLevel2Block},
    {BoosterType::NewCannon, "NewCannon", "icon_cannon", "NEW CANNON", "Mounts an extra cannon on one of your blocks.",
     &BoostersManager::NewCannon},
    {BoosterType::CannonBoost, "CannonBoost", "icon_cannon_boost", "RAPID FIRE",
     "All your towers fire faster for 10 seconds.", &BoostersManager::StartCannonBoost},
    {BoosterType::Freeze, "Freeze", "icon_freeze", "FREEZE", "Stops every enemy for 10 seconds.",
     &BoostersManager::StartFreezeBoost},
};

constexpr float RowY = 140;
constexpr float ButtonSize = 160;
// The distance from centre to centre, which leaves 215 - 160 = 55 between neighbours. The width of
// the bar is worked out from it too.
constexpr float ButtonPitch = 215;
// The count and the plus share this corner, so the one takes the place of the other.
const ui::Box CornerBadge = ui::At(ui::TopRight, {-12, -12}, {68, 68});

/// Plays from the start whenever the object is activated, also while the game is paused.
void PlayOnShow(Object& object, float seconds, std::vector<AnimationClip::Track> tracks) {
    const AnimationClip clip{.length = seconds, .loop = false, .tracks = std::move(tracks)};
    // The tracks find their targets by child name, and an empty name means the object itself.
    // Renaming a node such as "Panel", "Icon" or "Banner" therefore breaks its animation.
    const AnimatorController controller{.states = {{"Show", clip, ""}}};
    object.Add<Animator>(std::make_shared<const AnimatorController>(controller)).clock = Clock::Unscaled;
}

/// The count and the three overlays. The grey ones are unusable buttons, which swallow a tap.
void AddOverlays(Booster& booster, const BoosterLook& look) {
    Object& button = booster.GetObject();
    // Each cover fills the whole button and shows the same icon, faded to 0.6. A refused tap
    // shakes the real button underneath, not the cover.
    const auto cover = [&](const char* name) -> Object& {
        const ui::ButtonParts grey = ui::TileButton(button, name, ui::Fill(), look.icon, ui::Tone::Grey);
        grey.button.interactable = false;
        grey.object.Add<Refusal>().shaken = button;
        grey.icon->color.a = 0.6f;
        return ui::Hidden(grey.object);
    };

    booster.offBooster = cover("Off");
    // The two battle boosters start out covered, the two building boosters start out usable.
    booster.offBooster->SetActive(look.type == BoosterType::CannonBoost || look.type == BoosterType::Freeze);
    const ui::TitledParts count = ui::Badge(button, "Count", CornerBadge, "0");
    booster.boosterCountText = count.label;

    // Laid over the whole button, so a tap anywhere on it counts as a tap on the plus, not just
    // one on the small badge.
    Button& add = ui::TapArea(button, fmt::format("Add{}", look.name));
    ui::Badge(add.GetObject(), "Plus", CornerBadge, "+", ui::Tone::Green);
    add.OnClick.Add(&booster, &Booster::OnClickAddIcon);
    booster.addIcon = ui::Hidden(add.GetObject());

    // Added after the count and the plus, so the lock lies over both.
    booster.lockedImg = cover("Locked");
    // The padlock takes the place of the booster's own icon. The lookup relies on the tile button
    // naming that child "Icon".
    booster.lockedImg->Find("Icon")->SetActive(false);
    ui::Icon(*booster.lockedImg, "Padlock", ui::At(ui::Center, {0, 26}, {72, 72}), "icon_lock");
    ui::Text(*booster.lockedImg, "Level", ui::At(ui::Center, {0, -30}, {130, 44}),
             fmt::format("LV {}", Booster::FirstLevel(look.type)), theme::TextS);
    booster.countBadge = count.object;
}

// Builds the panel that offers more of one booster. The text with the price is made here once, so
// boosterPrice must be set before the call, and a later change of it would not show.
void AddRefillPanel(Booster& booster, const BoosterLook& look, Object& canvas) {
    Object& screen = ui::Hidden(ui::Node(canvas, fmt::format("{}Refill", look.name)));
    ui::Backdrop(screen);
    Object& panel = ui::Panel(screen, "Panel", ui::At(ui::Center, {0, 40}, {820, 900}), look.title).object;
    // The animator sits on the screen but scales only the panel, so the backdrop behind it keeps
    // its full size while the panel pops up.
    PlayOnShow(screen, 0.25f, {{"Panel", Channel::Scale, {{0, Vec3(0.7f)}, {0.25f, Vec3(1), Ease::OutBack}}}});
    ui::Picture(panel, "Rays", ui::At(ui::Top, {0, -310}, {460, 460}), "rays", theme::Yellow);
    ui::Icon(panel, "Icon", ui::At(ui::Top, {0, -310}, {270, 270}), look.icon);
    ui::Paragraph(panel, "Description", ui::At(ui::Top, {0, -580}, {680, 150}), look.description);

    // Both offers use this same box, so only one of the two buttons may be visible at a time. The
    // booster gets a reference to each for that choice.
    const ui::Box offer = ui::At(ui::Bottom, {0, 140}, {560, theme::ButtonHeight});
    const auto coins = ui::TextButton(panel, "RefillForCoins", offer,
                                      fmt::format("GET 1  <sprite=0>{}", booster.boosterPrice), {}, ui::Tone::Orange);
    const auto video = ui::TextButton(panel, "RefillForVideo", offer, "GET 2", "icon_video", ui::Tone::Purple);
    const auto close =
        ui::IconButton(panel, "CloseRefill", ui::At(ui::TopRight, {-20, -20}, Vec2(theme::IconButtonSize)),
                       "icon_close", ui::Tone::Red);
    coins.button.OnClick.Add(&booster, &Booster::GetWithMoney);
    video.button.OnClick.Add(&booster, &Booster::BoosterRewarded);
    close.button.OnClick.Add(&booster, &Booster::ClosePanel);
    booster.getFreeBoosterPanel = screen;
    booster.getBtn = coins.object;
    booster.getFreeBtn = video.object;
}

/// The prize swells over the board, then drops into its button, which flashes.
void AddRefillArrival(Booster& booster, const BoosterLook& look, Object& canvas, Vec2 buttonPlace) {
    // Measured from the bottom of the screen like the button places, which is what allows one to
    // be subtracted from the other below.
    const Vec2 stage{0, 1000};
    // The prize pops up within 0.35 seconds, holds its size until 1, and shrinks to 0.3 by 1.3.
    // Rays and icon share these keys, so they grow and shrink together.
    const std::vector<AnimationClip::Key> swell{
        {0, Vec3(0)}, {0.35f, Vec3(1), Ease::OutBack}, {1, Vec3(1)}, {1.3f, Vec3(0.3f)}};
    Image& rays = ui::Picture(canvas, "RefillRays", ui::At(ui::Bottom, stage, {700, 700}), "rays", theme::Yellow);
    booster.rewardPanel = ui::Hidden(rays.GetObject());
    rays.GetObject().Add<WideColumn>();
    PlayOnShow(
        rays.GetObject(), 1.3f,
        {{"", Channel::Scale, swell}, {"", Channel::Rotation, {{0, Vec3(0)}, {1.3f, {0, 0, -60}, Ease::Linear}}}});

    booster._boosterIcon = ui::Hidden(ui::Node(canvas, "RefillPrize", ui::At(ui::Bottom, stage, {360, 360})));
    booster._boosterIcon->Add<WideColumn>();
    ui::Icon(*booster._boosterIcon, "Icon", ui::Fill(), look.icon);
    PlayOnShow(*booster._boosterIcon, 1.3f,
               {{"Icon", Channel::Scale, swell},
                {"Icon", Channel::Position, {{1, Vec3(0)}, {1.3f, Vec3(buttonPlace - stage, 0), Ease::InQuad}}}});

    booster.particle =
        ui::Hidden(ui::Picture(booster.GetObject(), "Flash", ui::Fill(-70), "rays", theme::Yellow).GetObject());
    PlayOnShow(*booster.particle, 0.45f,
               {{"", Channel::Scale, {{0, Vec3(0.4f)}, {0.15f, Vec3(1.1f), Ease::OutQuad}, {0.45f, Vec3(0)}}}});
}

// The button's click goes to Booster::OnClick, while the effect is only attached to the booster's
// own _onClick. Wiring the effect straight to the button would bypass the booster.
Booster& AddButton(Object& canvas, BoostersManager& manager, const BoosterLook& look, Vec2 place) {
    const ui::ButtonParts button =
        ui::TileButton(canvas, look.name, ui::At(ui::Bottom, place, Vec2(ButtonSize)), look.icon);
    button.object.Add<WideColumn>();
    auto& booster = button.object.Add<Booster>();
    booster.boosterType = look.type;
    booster._onClick.Add(&manager, look.effect);
    booster._boosterImg = button.image;
    booster._boosterImgSprites = {"button_blue", "button_green", "button_yellow", "button_blue", "button_orange"};
    button.button.OnClick.Add(&booster, &Booster::OnClick);
    booster.shineMat = ui::AddShine(button.object, Vec2(ButtonSize));
    // Comes after the shine, so the grey covers lie on top of it.
    AddOverlays(booster, look);
    return booster;
}

/// They stand where the battle button was before the wave.
void AddCountdowns(BoostersManager& manager, Object& canvas) {
    const auto box = [](float width) { return ui::At(ui::Bottom, {0, 330}, {width, 100}); };
    // Two backgrounds for one row: the narrow one suits a single countdown, and the wide one, at
    // 600, holds the full 560 of the row when both run.
    manager.timerBg1 = ui::Hidden(ui::Picture(canvas, "OneTimer", box(320), "pill", theme::Dim).GetObject());
    manager.timerBg2 = ui::Hidden(ui::Picture(canvas, "TwoTimers", box(600), "pill", theme::Dim).GetObject());
    auto& row = ui::Node(canvas, "Timers", box(560)).Add<SHorizontalLayoutGroup>();
    row.Animate = false;
    // Takes the manager's fields by reference and fills them in, so both timers are built alike.
    // Each starts hidden and with no text.
    const auto add = [&row](const char* icon, Ref<Object>& object, Ref<Label>& text) {
        object = ui::Hidden(ui::Node(row.GetObject(), "Timer"));
        ui::Icon(*object, "Icon", ui::At(ui::Center, {-85, 0}, {84, 84}), icon);
        text = ui::Text(*object, "Time", ui::At(ui::Center, {45, 0}, {160, 70}), "");
    };
    add("icon_cannon_boost", manager.cannonBoostIcon, manager._cannonBoostTimeText);
    add("icon_freeze", manager.freezeIcon, manager._freezeBoostTimeText);
}

Animator& AddBoostAlert(Object& canvas) {
    Object& alert = ui::Hidden(ui::Node(canvas, "BoostAlert", ui::At(ui::Top, {0, -480}, {720, 150})));
    ui::Ribbon(alert, "Banner", ui::Fill(), "RAPID FIRE!", ui::Tone::Orange);
    // The resting state: a single key holds the banner at scale 0.
    const AnimationClip gone{.tracks = {{"Banner", Channel::Scale, {{0, Vec3(0)}}}}};
    // Ends at scale 0, the same as the resting state, so the banner stays out of sight after 1.5
    // seconds without any transition back.
    const AnimationClip pop{
        .length = 1.5f,
        .loop = false,
        .tracks = {{"Banner",
                    Channel::Scale,
                    {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::OutBack}, {1.25f, Vec3(1)}, {1.5f, Vec3(0), Ease::InBack}}}}};
    return alert.Add<Animator>(std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Gone", gone, ""}, {"Pop", pop, ""}},
                           .transitions = {{"", "Pop", AnimatorController::When::Triggered, "Alert"}}}));
}

/// Frost around the screen, and snow over each quarter of the board.
void AddFreeze(BoostersManager& manager) {
    manager.freezeEffect = ui::Hidden(manager.GetObject().AddChild("FreezeEffect"));
    // The frost needs a canvas of its own but is moved under the freeze effect, so one switch
    // shows frost and snow together. An order one below the HUD keeps the frost behind the
    // buttons.
    Object& frost = ui::ScreenCanvas("Frost", ui::Order::Hud);
    frost.Get<Canvas>()->sortingOrder -= 1;
    frost.SetParent(manager.freezeEffect);
    // Starts fully transparent, so the tint is invisible until its alpha is raised.
    manager.freezeImg = ui::Picture(frost, "Tint", ui::Fill(), "frost", White.WithAlpha(0));

    const ParticleStyle snow{.rate = 14,
                             .loop = true,
                             .prewarm = true,
                             .emitter = Emitter::Box,
                             .box = {16, 1, 20},
                             .lifetime = {1.5f, 2.2f},
                             .drift = {0.8f, -3.5f, 0},
                             .shape = ParticleShape::Sparkle,
                             .size = {0.4f, 0.9f},
                             .spin = {-90, 90},
                             .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
    // Each box is 16 wide and 20 deep, so the four meet without a gap and cover x from -16 to 16
    // and z from -22 to 18.
    for (const Vec3& place : {Vec3(-8, 8, -12), Vec3(8, 8, -12), Vec3(-8, 8, 8), Vec3(8, 8, 8)}) {
        manager.freezeEffect->AddChild("Snow", place).Add<ParticleSystem>(snow);
    }
}

}  // namespace

void BuildBoosters(GameSceneParts& parts) {
    auto& manager = Object::Create("BoostersManager").Add<BoostersManager>();
    manager._cannon = CannonTemplate();
    AddFreeze(manager);

    Object& canvas = ui::ScreenCanvas("Boosters", ui::Order::Hud);
    const Vec2 barSize{4 * ButtonPitch + 50, ButtonSize + 56};
    manager.boosterBarSprites = {"booster_bar_meadow", "booster_bar_desert", "booster_bar_snow", "booster_bar_autumn",
                                 "booster_bar_volcanic"};
    // Black at a quarter of full strength and 10 lower than the bar, so its lower edge shows as a
    // shadow. It has to be created first to lie behind.
    manager.bosterBarBg =
        ui::Picture(canvas, "BarShadow", ui::At(ui::Bottom, {0, RowY - 10}, barSize), {}, Black.WithAlpha(0.25f));
    manager.boostersBar = ui::Picture(canvas, "Bar", ui::At(ui::Bottom, {0, RowY}, barSize), {});
    // A wide window shows them under the table, beside the board.
    manager.bosterBarBg->GetObject().Add<WideColumn>();
    manager.boostersBar->GetObject().Add<WideColumn>();
    AddCountdowns(manager, canvas);
    manager.atkSpeed3xAlert = AddBoostAlert(canvas);

    const TableTuning tuning = TableTuning::Load();
    Object& panels = ui::ScreenCanvas("BoosterPanels", ui::Order::Panels);
    // The row is centred on the screen: four places at -322.5, -107.5, 107.5 and 322.5.
    Vec2 place{-1.5f * ButtonPitch, RowY};
    for (const BoosterLook& look : Looks) {
        // The looks are sorted by their place on screen, but prices and parts.boosters by the
        // enum's value. Using the loop's position instead would mix them up as soon as the two
        // orders differ.
        const auto index = static_cast<std::size_t>(look.type);
        Booster& booster = AddButton(canvas, manager, look, place);
        // Must come before the refill panel, which writes this price on its button.
        booster.boosterPrice = static_cast<float>(tuning.BoosterPrices.at(index));
        AddRefillPanel(booster, look, panels);
        AddRefillArrival(booster, look, panels, place);
        parts.boosters.at(index) = booster;
        place.x += ButtonPitch;
    }
}

}  // namespace content
