/*
 * Builds the victory panel with its trophy, reward, confetti and, from level 4 on, the offers to
 * raise the reward for a video. A pointer sweeps over a bar of factors: the clip made by Sweep
 * fires an event at each field, the Animator passes it to the multiplier handler, and the handler
 * reports to WinPanelUI. The buttons call WinPanelUI directly. The HUD must exist first, because
 * the flying coin aims at its coin counter.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/Modal.h"
#include "engine/animation/Animator.h"
#include "game/flow/LevelData.h"
#include "game/ui/Confetti.h"
#include "game/ui/GamePlayPanelUI.h"
#include "game/ui/PopIn.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/WinPanelUI.h"

namespace content {
namespace {

using namespace ui;
using enum AnimationClip::Channel;

// The colour of a field is chosen by factor minus 2, so the factors must stay between 2 and 4
// while there are three colours.
constexpr std::array Multipliers{2, 3, 4, 3, 2};
constexpr float FieldWidth = 136;

Object& AddConfetti(Object& screen, float x, float aimDegrees) {
    constexpr std::array colors{theme::Yellow, theme::Red, theme::Blue, theme::Green, theme::Purple, White};
    Object& burst = Node(screen, "Confetti", At(Center, {x, -500}, {}));
    // Six colours over 42 papers give seven of each.
    for (std::size_t i = 0; i < 42; ++i)
        Picture(burst, "Paper", At(Center, {}, {20, 34}), {}, colors[i % colors.size()]);
    burst.Add<Confetti>().aimDegrees = aimDegrees;
    return burst;
}

void AddTrophy(Object& panel) {
    Object& stage = Node(panel, "Stage", At(Top, {0, -260}, {}));
    Picture(stage, "Rays", At(Center, {}, {460, 460}), "rays", theme::Yellow);
    Icon(stage, "Trophy", At(Center, {}, {260, 260}), "icon_trophy");
    // One full turn in 12 seconds. It ends at the angle it began with, so a repeat shows no jump.
    const AnimationClip shine{.length = 12,
                              .tracks = {{"Rays", Rotation, {{0, Vec3(0)}, {12, {0, 0, -360}, Ease::Linear}}}}};
    stage.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{.states = {{"Shine", shine}}}));
}

/// The pointer sweeps over the fields and back, and announces each as it gets there.
AnimationClip Sweep() {
    constexpr int Count = Multipliers.size();
    constexpr float SecondsPerField = 0.16f;
    // Half the width of the bar, 136 * 5 / 2 = 340, so the pointer runs from -340 to 340 around
    // the middle.
    const Vec3 edge = Right * (FieldWidth * Count / 2);
    // Ten fields, five each way, at 0.16 seconds make 1.6 seconds. The pointer covers 680 units in
    // each half, which is exactly one field per 0.16 seconds, and so the events keep step with it.
    AnimationClip clip{.length = 2 * Count * SecondsPerField};
    clip.tracks = {
        {"Pointer", Position, {{0, -edge}, {clip.length / 2, edge, Ease::Linear}, {clip.length, -edge, Ease::Linear}}}};
    for (int i = 0; i < 2 * Count; ++i) {
        // On the way back the index is mirrored: i = 5 gives field 4 and i = 9 gives field 0. The
        // last field is thus announced again at 0.8 seconds, as the pointer turns, and the factors
        // run 2, 3, 4, 3, 2, 2, 3, 4, 3, 2.
        clip.events.push_back({i * SecondsPerField, std::to_string(Multipliers[i < Count ? i : 2 * Count - 1 - i])});
    }
    return clip;
}

Object& AddMultiplier(Object& panel, WinPanelUI& win) {
    constexpr std::array colors{theme::Green, theme::Orange, theme::Red};
    Object& bar = Node(panel, "Multiplier", At(Top, {0, -650}, {FieldWidth * Multipliers.size(), 84}));
    for (std::size_t i = 0; i < Multipliers.size(); ++i) {
        // Centres lie at 68, 204, 340, 476 and 612 from the left end, and taking 6 off the width
        // leaves a gap between neighbours.
        const Box place = At(MiddleLeft, {FieldWidth * (i + 0.5f), 0}, {FieldWidth - 6, 84});
        Image& field = Picture(bar, "Field", place, "rounded", colors.at(Multipliers[i] - 2));
        Text(field.GetObject(), "Factor", Fill(6), fmt::format("x{}", Multipliers[i]));
    }
    // Its name has to match the track in Sweep, and it hangs from the middle of the bar because
    // the clip's positions are measured from there.
    Object& pointer = Node(bar, "Pointer", At(Bottom, {0, -14}, {}));
    Icon(pointer, "Arrow", At(Center, {}, {68, 68}), "icon_play").GetObject().SetLocalEuler({0, 0, 90});

    auto& handler = bar.Add<WinPanelMultiplierHandler>();
    handler._onMultiplierChanged.Add(&win, &WinPanelUI::OnMultiplierValueChange);
    win._animator = bar.Add<Animator>(
        std::make_shared<AnimatorController>(AnimatorController{.states = {{"Sweep", Sweep(), "Speed"}}}));
    // stof throws on text that is not a number, so the clip may carry nothing but factors as
    // events.
    win._animator->OnClipEvent.Add(
        &handler, [&handler](const std::string& factor) { handler.OnMultiplierCanged(std::stof(factor)); });
    return bar;
}

void AddVideoOffers(Object& panel, WinPanelUI& win, bool shown) {
    Object& offers = Node(panel, "Offers");
    // The offers are built even when they are not shown, so the fields of the win panel that refer
    // to them are set on every level.
    offers.SetActive(shown);
    AddMultiplier(offers, win);
    const Vec2 size{360, 136};

    win._rewardsBtn = Node(offers, "Double", At(Top, {-195, -830}, size));
    TextButton(*win._rewardsBtn, "DoubleReward", Fill(), "DOUBLE", "icon_video", Tone::Purple)
        .button.OnClick.Add(&win, &WinPanelUI::DoubleRewarded);

    const ButtonParts multiply =
        TextButton(offers, "MultiplyReward", At(Top, {195, -830}, size), "MULTIPLY", "icon_video", Tone::Orange);
    multiply.button.OnClick.Add(&win, &WinPanelUI::MultiplyRewarded);
    win.multiplyBtn = multiply.object;
}

}  // namespace

void BuildWinPanel(GameSceneParts& parts) {
    // The first levels are not the place to ask for videos.
    const bool offersVideos = LevelData::Level() > 3;
    Object& canvas = ScreenCanvas("WinPanel", Order::Panels);
    // The offers hang from the top, with their buttons 830 down, while the next button is held 140
    // above the bottom. The taller panel puts that one 1030 down, clear of them.
    const ModalParts modal = Modal(canvas, "Screen", {880, offersVideos ? 1170 : 850}, "VICTORY!", Tone::Green);
    auto& win = canvas.Add<WinPanelUI>();
    win._mainPanel = modal.screen;
    AddTrophy(modal.panel);

    Object& well = Well(modal.panel, "Reward", At(Top, {0, -500}, {480, 140})).GetObject();
    Icon(well, "Coin", At(MiddleLeft, {80, 0}, {110, 110}), "icon_coin");
    win._coinText = Text(well, "Amount", Fill(140, 10, 30, 10), "", theme::TextXL, theme::Yellow);
    // Starts exactly over the resting coin and flies from there to the counter in the HUD.
    auto& flyingCoin =
        Icon(well, "FlyingCoin", At(MiddleLeft, {80, 0}, {190, 190}), "icon_coin").GetObject().Add<RewardIcon>();
    flyingCoin.aimPoint = parts.hud->_coinHolderTransform;
    AddVideoOffers(modal.panel, win, offersVideos);

    const ButtonParts next =
        TextButton(modal.panel, "NextLevel", At(Bottom, {0, 140}, {480, theme::ButtonHeight}), "NEXT", "icon_play");
    next.button.OnClick.Add(&win, &WinPanelUI::LoadNextLevel);
    next.object.Add<PopIn>();
    // Starts hidden and is handed to the win panel, which decides when the player may move on.
    win._noThanksArea = Hidden(next.object);

    // Mirrored in place and angle, so both bursts lean the same way relative to their side. These
    // two belong to the screen and appear with it; the next two are hidden and left to the win
    // panel to start.
    AddConfetti(modal.screen, -560, 22);
    AddConfetti(modal.screen, 560, -22);
    win.particle = Hidden(AddConfetti(modal.screen, -560, 30));
    win.particle2 = Hidden(AddConfetti(modal.screen, 560, -30));
}

}  // namespace content
