/*
 * Builds the heads-up display of a level, its alerts and its notices. One `GamePlayPanelUI` sits
 * on the main canvas; the helpers build the widgets, store them in its fields and send most clicks
 * to its methods. Many widgets start hidden and wait for that panel or another component to show
 * them. The reroll controls must be in `parts` before this runs, since they are copied from there,
 * and `topBar`, `battleButton` and `hud` are left there for later builders.
 */
#include "content/clips/HudClips.h"
#include "content/scenes/GameSceneParts.h"
#include "content/ui/Modal.h"
#include "content/ui/Popup.h"
#include "content/ui/Shine.h"
#include "game/analytics/PelkoEvents.h"
#include "game/boosters/ButtonShine.h"
#include "game/ui/AllMechanicsUsedAlertManager.h"
#include "game/ui/CenteredRow.h"
#include "game/ui/EnoughFiguresPanelUI.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/MoneyHolderUI.h"
#include "game/ui/NoPlacePopupManager.h"
#include "game/ui/PopIn.h"
#include "game/ui/Refusal.h"
#include "game/ui/UITargetPositioner.h"
#include "game/ui/WaveIndicator.h"
#include "game/ui/WideColumn.h"

namespace content {
namespace {

using namespace ui;

// All markers are built in advance and hidden, so this is the number of waves that the row can
// show.
constexpr int MaxWaves = 20;
// The common height of the coin counter, the speed button and the bonus title.
constexpr float TopRowY = -88;

void AddCoinCounter(Object& bar, GamePlayPanelUI& hud) {
    const CounterParts coins = Counter(bar, "Coins", At(TopRight, {-140, TopRowY}, {220, 80}), "icon_coin");
    coins.object.Add<MoneyHolderUI>()._moneyText = coins.label;
    hud._coinHolderTransform = coins.icon.GetObject();
}

// A marker has two overlays, and both they and the marker itself start hidden, so showing a state
// takes two steps: the marker, then its overlay. On the 46 wide disc, "Passed" is inset by 4 to
// 38, while "Current" sticks out by 3 to 52 and so stands out as a ring.
Object& AddWaveMarker(Object& row) {
    Object& marker = Picture(row, "Wave", At(Center, {}, {46, 46}), "circle", theme::SoftInk).GetObject();
    Object& passed = Hidden(Picture(marker, "Passed", Fill(4), "circle", theme::Green).GetObject());
    Icon(passed, "Check", Fill(3), "icon_check");
    Object& current = Hidden(Picture(marker, "Current", Fill(-3), "circle", theme::Yellow).GetObject());
    Icon(current, "Swords", Fill(5), "icon_swords");
    return Hidden(marker);
}

void AddLevelReadOut(Object& topBar, GamePlayPanelUI& hud) {
    Object& bar = Node(topBar, "WaveIndicator");
    bar.Add<WaveIndicator>();
    Picture(bar, "Plaque", At(Top, {0, -96}, {480, 156}), "rounded", theme::Ink);
    hud._levelText = Text(bar, "Level", At(Top, {0, -62}, {400, 80}), "", theme::TextL);
    // Lies over the same area as the level's number, so the two are not meant to be seen together.
    hud.bonusLevelText = Hidden(
        Text(bar, "Bonus", At(Top, {0, TopRowY}, {440, 80}), "BONUS LEVEL", theme::TextL, theme::Yellow).GetObject());
    hud.hardLevelText2 = Hidden(Icon(bar, "Skull", At(Top, {-186, -62}, {60, 60}), "icon_skull").GetObject());

    Object& row = Node(bar, "Waves", At(Top, {0, -136}, {460, 56}));
    auto& layout = row.Add<CenteredRow>();
    // With all 20 markers, a spacing of 58 would put the first and last 19 * 58 = 1102 apart, far
    // beyond the 480 wide plaque. Hence the limit on the width.
    layout.spacing = 58;
    layout.maxWidth = 430;
    // The list is in wave order: entry 0 is the leftmost marker's wave, the first.
    for (int i = 0; i < MaxWaves; ++i) hud._waveAmountShowerList.emplace_back(AddWaveMarker(row));
}

void AddSpeedButton(Object& bar, GamePlayPanelUI& hud) {
    const ButtonParts speed =
        IconButton(bar, "Speed", At(TopLeft, {222, TopRowY}, Vec2(theme::IconButtonSize)), "icon_fast_forward");
    speed.button.OnClick.Add(&hud, &GamePlayPanelUI::SpeedBtn);
    // Unlike the badge and the timer, this icon is not stored in a field of the hud. It is found
    // among the button's children, as the first of them.
    Hidden(Icon(speed.object, "Video", At(BottomRight, {-8, 14}, {60, 60}), "icon_video").GetObject())
        .SetAsFirstSibling();
    hud.speed2xImg = Hidden(Badge(speed.object, "Double", At(TopRight, {-8, -12}, {64, 56}), "x2", Tone::Green).object);
    hud._speedUpTimerText = Text(speed.object, "TimeLeft", At(Bottom, {0, -20}, {140, 44}), "", theme::TextS);
    // The speed lesson in LaterLessonsScene.cpp takes the button from this image, so the image has
    // to stay on the button's own object.
    hud._speedImage = speed.image;
    // Remembers the sprite that the button starts with, so that the hud can return to it after a
    // change.
    hud._speedOffSprite = speed.image.sprite;
    hud._speedBtnAnimator = speed.object.Add<Animator>(SpeedButtonController());
}

// Made twice with the same box, in red for the usable button and in a dull ink for the locked one.
Object& AddHardTag(Object& button, Color color) {
    Image& tag = Picture(button, "HardTag", At(Top, {0, 6}, {190, 50}), "pill", color);
    Text(tag.GetObject(), "Text", Fill(4), "HARD", theme::TextS);
    return Hidden(tag.GetObject());
}

// The locked look is a second button that fills the first one as its child. It starts visible, so
// the battle button is covered until the lock is switched off.
Object& AddBattleButton(Object& row, GamePlayPanelUI& hud) {
    const Vec2 size{420, theme::ButtonHeight};
    const ButtonParts battle = TextButton(row, "Battle", At(Bottom, {0, 375}, size), "BATTLE", "icon_swords");
    battle.button.OnClick.Add(&hud, &GamePlayPanelUI::BattleBtn);
    hud._battleBtn = battle.object;
    battle.object.Add<WideColumn>();
    auto& shine = battle.object.Add<ButtonShine>();
    // The shine gets the button's own size, so a change of `size` reaches both.
    shine.shineMat = AddShine(battle.object, size);
    hud.hardLevelText = AddHardTag(battle.object, theme::Red);

    // A button that is never usable keeps the touch from the one under it.
    const ButtonParts lock = TextButton(battle.object, "BattleLock", Fill(), "BATTLE", "icon_lock", Tone::Grey);
    lock.button.interactable = false;
    // The shaken object is the lock's parent, so the lock moves along with it.
    lock.object.Add<Refusal>().shaken = battle.object;
    // The hud and the shine share this one lock object, the shine using it to tell that the button
    // is off.
    hud._battleBtnOff = shine.offBooster = lock.object;
    // Hangs from the battle button and not from the lock, so hiding the lock does not hide this
    // tag. It is added after the lock in order to lie above it.
    hud.hardLevelTextOff = AddHardTag(battle.object, theme::SoftInk);
    return battle.object;
}

/// Stays out of sight until its trigger "Alert".
Ref<Animator> AddAlert(Object& canvas, std::string title, Tone tone, float y, Ref<Label>* label = nullptr) {
    Object& alert = Node(canvas, "Alert", At(Top, {0, y}, {760, 150}));
    const TitledParts banner = Ribbon(alert, "Banner", Fill(), std::move(title), tone);
    // Asked for by the wave alert alone, whose title changes; the other titles stay as built.
    if (label) *label = banner.label;
    return alert.Add<Animator>(AlertController());
}

Ref<Image> AddHint(Object& canvas, std::string text, std::string icon, Color color) {
    // The pill starts with alpha 0 and is inactive as well, so both have to change before its
    // colour shows.
    Image& pill = Picture(canvas, "Hint", At(Top, {0, -240}, {560, 92}), "pill", color.WithAlpha(0));
    Icon(pill.GetObject(), "Icon", At(MiddleLeft, {58, 0}, {76, 76}), std::move(icon));
    Text(pill.GetObject(), "Text", Fill(110, 8, 30, 8), std::move(text));
    Hidden(pill.GetObject()).Add<PopIn>();
    return pill;
}

void AddAlerts(Object& canvas, GamePlayPanelUI& hud) {
    // The two heights are 160 apart and an alert is 150 high, so an upper and a lower one fit on
    // the screen together with 10 to spare. Two at the same height would cover each other.
    constexpr float UpperY = -340, LowerY = -500;
    hud._waveAlertAnimator = AddAlert(canvas, "WAVE", Tone::Orange, UpperY, &hud._waveAlertText);
    hud._wavePassedAlertAnimator = AddAlert(canvas, "WAVE CLEARED!", Tone::Green, UpperY);
    hud._hardLevelAlertAnimator = AddAlert(canvas, "HARD LEVEL", Tone::Red, UpperY);
    hud._bonusLevelAlertAnimator = AddAlert(canvas, "BONUS LEVEL", Tone::Purple, UpperY);
    hud._entrance2Animator = AddAlert(canvas, "NEW ENTRANCE!", Tone::Red, LowerY);
    canvas.Add<AllMechanicsUsedAlertManager>().AllMechanics = AddAlert(canvas, "CLEVER MAZE!", Tone::Blue, LowerY);
    hud._mergeAlertIMG = AddHint(canvas, "Let go to merge", "icon_merge", theme::Green);
    hud._pathBlockedAlertIMG = AddHint(canvas, "The path is blocked", "icon_warning", theme::Red);
}

// The child names matter: `AddNotices` looks up the label by "Text".
void FillNotice(Object& panel, std::string icon, std::string text) {
    Icon(panel, "Picture", At(Top, {0, -210}, {190, 190}), std::move(icon));
    Paragraph(panel, "Text", At(Top, {0, -410}, {740, 200}), std::move(text));
}

const Vec2 NoticeSize{860, 760};
const Box NoticeButton = At(Bottom, {0, 135}, {420, theme::ButtonHeight});

/// Its button is `name` + "Ok".
template <class Closer>
Object& AddNotice(Object& canvas, const std::string& name, std::string title, std::string icon, std::string text,
                  Closer& closer, void (Closer::*close)()) {
    // The outer `notice` is what gets shown and closed; the contents go onto the inner `panel`.
    // The closer is a template parameter because the button may report to the hud or to a panel
    // component of another type. The handler keeps its address, so it must live as long as the
    // button.
    const auto [notice, panel] = Modal(canvas, name, NoticeSize, std::move(title), Tone::Orange);
    notice.Add<UIPanel>()._mainPanel = notice;
    FillNotice(panel, std::move(icon), std::move(text));
    TextButton(panel, name + "Ok", NoticeButton, "GOT IT", "icon_check").button.OnClick.Add(&closer, close);
    return notice;
}

// The notices have a canvas of their own, in the popup order. The first four report to the hud;
// the last two have their own components on this canvas.
void AddNotices(GamePlayPanelUI& hud) {
    Object& canvas = ScreenCanvas("Notices", Order::Popups);
    hud.warningPanel = AddNotice(canvas, "FreeBlocks", "WAIT!", "icon_block",
                                 "You still have free blocks on the table. They are gone once the battle begins.", hud,
                                 &GamePlayPanelUI::CloseWarningPanel);
    hud.warningPanel2 = AddNotice(canvas, "BuildFirst", "WAIT!", "icon_block", "Put a block on the board first.", hud,
                                  &GamePlayPanelUI::CloseWarningPanel2);
    hud.newBlocksPanel = AddNotice(canvas, "HardHint", "A HARD ONE", "icon_skull",
                                   "This level is tough. Spend some coins on extra blocks before you fight!", hud,
                                   &GamePlayPanelUI::CloseNewBlocksPanel);
    // No button leads here, since nothing pays the reward that it shows.
    hud._notEnough =
        AddNotice(canvas, "NotEnough", "NOT ENOUGH COINS", "icon_coin", "", hud, &GamePlayPanelUI::CloseNotEnough);
    // The notice is built with an empty text, and the hud keeps the label to write the reward into
    // it.
    hud._coinRewardText = hud._notEnough->Find("Text")->Get<Label>();
    const ButtonParts getCoins =
        IconButton(*hud._notEnough->Find("Panel"), "GetCoins", At(Top, {260, -210}, Vec2(theme::IconButtonSize)),
                   "icon_video", Tone::Purple);
    getCoins.button.OnClick.Add(&hud, &GamePlayPanelUI::GetMoney);
    hud._getCoinsBtn = getCoins.object;

    // The component comes first because the notice's button needs it as the target; only then can
    // it receive the finished notice.
    auto& enough = canvas.Add<EnoughFiguresPanelUI>();
    enough._mainPanel =
        AddNotice(canvas, "EnoughFigures", "TABLE IS FULL", "icon_block",
                  "Place the blocks that you have before you ask for more.", enough, &EnoughFiguresPanelUI::ClosePanel);

    // Shares its title with the notice above, but it is a `Window` that closes itself, so no panel
    // method is involved.
    const PopupParts noPlace = Popup(canvas, "NoPlace", NoticeSize, "TABLE IS FULL", Tone::Orange);
    FillNotice(noPlace.panel, "icon_block", "There is no room on the table. Place or merge a block to make some.");
    noPlace.AddButton("NoPlaceOk", NoticeButton, "GOT IT", "icon_check")
        .button.OnClick.Add(&noPlace.window, &Window::CloseWindow);
    canvas.Add<NoPlacePopupManager>().Popup = noPlace.window;
}

}  // namespace

void BuildHud(GameSceneParts& parts) {
    Object& canvas = ScreenCanvas("Hud", Order::Hud);
    auto& hud = canvas.Add<GamePlayPanelUI>();
    hud._mainPanel = canvas;
    canvas.Add<UITargetPositioner>();
    Object::Create("Analytics").Add<PelkoEvents>().InfoHolder = PathInfoHolder::Load();

    // Anchored to both top corners, so it spans any width. It is 220 high with its middle 110
    // below the edge, which puts its top right at the screen's edge.
    parts.topBar = Node(canvas, "TopBar", {TopLeft, TopRight, {0, -110}, {0, 220}});
    AddLevelReadOut(*parts.topBar, hud);
    AddCoinCounter(*parts.topBar, hud);
    AddSpeedButton(*parts.topBar, hud);
    parts.battleButton = AddBattleButton(canvas, hud);
    AddAlerts(canvas, hud);
    AddNotices(hud);
    // These references are copied as they are now. A builder that set them later would not reach
    // the hud.
    hud._spawnBtn = parts.rerollButton;
    hud._spawnBtnOff = parts.rerollOff;
    hud.costFiguresText = parts.rerollPrice;
    hud.rvReroll = parts.videoRerollButton;
    hud.rvRerollOff = parts.videoRerollOff;
    parts.hud = hud;
}

}  // namespace content
