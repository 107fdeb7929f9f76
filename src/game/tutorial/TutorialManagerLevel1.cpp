/*
 * Leads the player through the first level as a chain of steps, where a step clears the hints of
 * the one before and shows its own after a short delay. Two clicked texts come first, then a drag
 * that `OffTut1` checks, then a text near the figure's cannon, and last the battle button. The
 * steps share `figure` and pick texts and hidden objects by fixed index, so reordering those lists
 * changes what appears. The start of the wave ends the chain.
 */
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/Castle.h"
#include "game/paths/PathDrawer.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/tutorial/TutorialManager.h"
#include "services/sound/Sounds.h"
#include "services/tutorial/FadeFocus.h"

namespace game {
namespace {

void PlayClick() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

}  // namespace

Routine TutorialManager::Tutorial1() {
    DressLevel1();
    co_await Seconds(0.4f);
    tutorial1Texts.at(0)->SetActive(true);
    DimAround(0);
}

void TutorialManager::DressLevel1() {
    level1Env->SetActive(true);
    _castle->SetPosition({-1, 0, -7});
    Castle::Instance->_healthBar->GetObject().Parent()->SetActive(false);
    _castleGround->SetActive(true);

    TableController& table = *TableController::Instance;
    for (const int kind : {1, 6, 1}) table.SpawnFigure(kind, false);
    figure = table.GetFigureIndex(1);
    tutorialPanel->SetActive(true);
    // Slots 0 and 2 lose their sensors, which leaves index 1, the same index `figure` was fetched
    // with.
    for (const int slot : {0, 2}) table.AllSensors().at(slot)->GetObject().SetActive(false);
    for (const int slot : {0, 1, 2}) table.AllSensors().at(slot)->GetObject().SetLocalScale(1.3f);
    // The shift is relative to the current position, so running this twice would move the
    // container 6 units instead of 3. It stays hidden until `Tutorial1Step3`.
    blocksContainer->SetPosition(blocksContainer->Position() - Right * 3.0f);
    blocksContainer->SetActive(false);
    for (const Ref<Object>& object : blockedObjects1) object->SetActive(false);
}

void TutorialManager::Tutorial1Step2() {
    PlayClick();
    OffTutorial1();
    After(0.4f, [this] {
        tutorial1Texts.at(1)->SetActive(true);
        DimAround(1);
    });
}

void TutorialManager::Tutorial1Step3() {
    PlayClick();
    blockedObjects1.at(0)->SetActive(true);
    OffTutorial1Step2();
    After(delayTime, [this] {
        for (const auto& object : {blocksContainer, showArea1, tutorial1Texts.at(2), level1BG}) object->SetActive(true);
        Tut1();
    });
}

void TutorialManager::OffTutorial1Step2() {
    tutorial1Texts.at(1)->SetActive(false);
    FadeFocus::Instance->StopFocus();
    _cutOutMask->SetActive(false);
}

void TutorialManager::Tut1() {
    ShowDrag(figure, showArea1, delayTime + 0.1f, &TutorialManager::OffTutorial1Wave2);
}

void TutorialManager::OffTut1() {
    if (!CheckDrop(figure, showArea1, &TutorialManager::OffTut1, &TutorialManager::Tut1)) return;
    blockPlaceTut1->SetActive(false);
    level1BG->SetActive(false);
    OffTutorial1Step3();
}

void TutorialManager::OffTutorial1Step3() {
    Tutorial1Step4();
    HideHand();
    tutorial1Texts.at(2)->SetActive(false);
}

void TutorialManager::Tutorial1Step4() {
    // With no path the chain stops here and `sensor` stays as it was, although `OffTutorial1Step3`
    // still hides the hand and its text.
    if (!PathDrawer::Instance->_isPathAbaible) return;
    // Stays off until `OffTutorial1Step5` switches it on again at the start of the wave.
    sensor->SetActive(false);
    PathDrawer::Instance->ForTutorial1();
    After(delayTime, [this] {
        Object& text = *tutorial1Texts.at(3);
        text.SetActive(true);
        text.Child(0).SetPosition(
            _camera->WorldToScreenPoint(Utils::PathToWorldPoint(figure->CannonIndex()) + Forward * 8.0f));
        outline->SetActive(true);
    });
}

void TutorialManager::Tutorial1Step5() {
    if (!PathDrawer::Instance->_isPathAbaible) return;
    PlayClick();
    // Subscribed for one wave start: the handler removes itself, so later waves do not run it.
    EventsManager::OnWaveStart.Add(this, &TutorialManager::OnCompleteTutorial1);
    OffTutorial1Step4();
    DimAround(2);

    RectTransform& tip = RectTransform::Of(*blockedObjects1.at(4));
    tip.SetAnchoredPosition({0, -300});
    tip.GetObject().SetActive(true);
    tween::AnchorPosY(tip, 93, 0.4f).SetClock(Clock::Unscaled);
    RaiseBattleButton();
    tween = After(0.5f, [this] {
        // The offset is scaled with the canvas: at a scale of 2 it is 140 by 100, which keeps the
        // hand at the same place on the button.
        HandTap(battleBTNRect->GetObject().Position() + Vec3(70, 50, 0) * Canvas::ScreenScale());
        tutorial1Texts.at(4)->SetActive(true);
    });
}

void TutorialManager::OnCompleteTutorial1() {
    OffTutorial1Step5();
    EventsManager::OnWaveStart.Remove(this, &TutorialManager::OnCompleteTutorial1);
    CloseTutorialPanel();
    outline2->SetActive(false);
}

void TutorialManager::OffTutorial1Step5() {
    // A quick player can start the wave before the hand has appeared.
    StopHandAnimation();
    tutorial1Texts.at(4)->SetActive(false);
    blockedObjects1.at(4)->SetActive(false);
    sensor->SetActive(true);
    _cutOutMask->SetActive(false);
}

}  // namespace game
