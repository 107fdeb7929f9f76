/*
 * Moves the screen between its preparation and battle layouts as waves start and end.
 * `CameraSettings` subscribes the two view changes, which slide the table, the holder and the
 * battle button and switch the camera over the same 0.4 seconds. Slides run on unscaled time, and
 * a new one cancels those still running.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CameraManager.h"

namespace game {
namespace {

constexpr float SwitchSeconds = 0.4f;

}  // namespace

void TutorialManager::CameraSettings() {
    EventsManager::OnWaveStart.Add(this, &TutorialManager::ShowBattleView);
    EventsManager::OnWaveEnd.Add(this, &TutorialManager::ChangeCam);
    EventsManager::OnReviveBtn.Add(this, &TutorialManager::ChangeCam);
}

void TutorialManager::ShowBattleView() {
    // Disabled at once but hidden only after the slide, so the button cannot be pressed on its way
    // out.
    battleBTN->SetEnabled(false);
    SlideFurniture(27, -21, -200).OnComplete(this, [this] { ShowTableAndBattleButton(false); });
    SwitchCameras(true);
}

void TutorialManager::ChangeCam() {
    // Shown before the slide so that the furniture is seen coming in; the button accepts presses
    // when it has arrived.
    ShowTableAndBattleButton(true);
    SlideFurniture(0, -13.62f, 375).OnComplete(this, [this] { battleBTN->SetEnabled(true); });
    SwitchCameras(false);
}

void TutorialManager::ShowTableAndBattleButton(bool shown) {
    blocksContainer->SetActive(shown);
    _battleBtnImg->GetObject().SetActive(shown);
}

Tween TutorialManager::SlideFurniture(float tableX, float holderX, float buttonY) {
    // The end of a slide that this one overtakes would hide the table that it is bringing back.
    for (const Tween& slide : _slides) slide.Kill();
    _slides = {tween::LocalMoveX(TableParent, tableX, SwitchSeconds),
               tween::LocalMoveX(nextItemHolder, holderX, SwitchSeconds),
               tween::AnchorPosY(_battleBtnImg->GetRect(), buttonY, SwitchSeconds)};
    for (const Tween& slide : _slides) slide.SetClock(Clock::Unscaled);
    // The three slides have the same length, so the end of the first stands for them all.
    return _slides.front();
}

void TutorialManager::SwitchCameras(bool battle) {
    const CameraManager& rig = *CameraManager::Instance;
    const std::array preparationViews{rig.Level1Preparation(), rig.Level2Preparation(), rig.Preparation()};
    const std::array battleViews{rig.Level1Gameplay(), rig.Level2Gameplay(), rig.Gameplay()};
    // Set before any view changes, so that the switch below already uses this blend.
    camera->defaultBlend = {Ease::InOutSine, SwitchSeconds};
    // The opposite set is hidden whole, whatever the level. The clamp then picks the view to show:
    // levels 1 and 2 use entries 0 and 1, and level 7, say, becomes 3 and uses entry 2.
    for (const Ref<Object>& view : battle ? preparationViews : battleViews) view->SetActive(false);
    (battle ? battleViews : preparationViews).at(std::clamp(LevelData::Level(), 1, 3) - 1)->SetActive(true);
}

}  // namespace game
