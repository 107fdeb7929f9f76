#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/Constants.h"
#include "game/flow/Data.h"
#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"
#include "services/ads/AdsContainer.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {
namespace {

constexpr int SpeedLessonLevel = 4;

bool NeedsVideo() {
    return !Data::IsTakenSpeedUp() && Data::FreeSpeed2x();
}

}  // namespace

void GamePlayPanelUI::SetUpSpeedBtn() {
    Object& button = _speedImage->GetObject();
    if (LevelData::Level() < SpeedLessonLevel) button.SetActive(false);
    EventsManager::OnWaveStart.Add(this, [this] { _speedBtnAnimator->SetTrigger("Start"); });
    EventsManager::OnWaveEnd.Add(this, [this] { _speedBtnAnimator->SetTrigger("End"); });
    if (LevelData::Level() == SpeedLessonLevel && settings::GetInt("speedTut") == 0) {
        button.Get<Button>()->SetEnabled(false);
    }
}

void GamePlayPanelUI::RestoreSpeed() {
    _timer2x = Data::Speed2xTime();
    SetSpeed(Data::LastGameSpeed());
}

void GamePlayPanelUI::SetSpeed(bool speed) {
    IsSpeedUp = speed && Data::IsTakenSpeedUp();
    const bool applies = IsSpeedUp && LevelData::Level() >= SpeedLessonLevel;
    if (applies) TimeManager::SpeedUp();
    if (Data::IsTakenSpeedUp()) SetTimeText();
    ShowSpeed(applies, NeedsVideo());
}

void GamePlayPanelUI::SpeedBtn() {
    if (LevelData::Level() == SpeedLessonLevel) TutorialManager::Instance->CloseSpeedBtn();
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    if (IsSpeedUp) {
        IsSpeedUp = false;
        TimeManager::SpeedDown();
        ShowSpeed(false, !Data::IsTakenSpeedUp());
    } else if (NeedsVideo()) {
        Speed2x();
    } else {
        Data::SetFreeSpeed2x(true);
        SpeedUp();
    }
}

void GamePlayPanelUI::SpeedUp() {
    Data::SetIsTakenSpeedUp(true);
    IsSpeedUp = true;
    TimeManager::SpeedUp();
    ShowSpeed(true, false);
    SetTimeText();
}

void GamePlayPanelUI::Speed2x() {
    log::Message("BattleSpeedX2");
    TimeManager::Pause();
    const auto onWatched = [this] {
        _timer2x = 0;
        SpeedUp();
        EventsManager::FireOnSpeedX2Obtained();
    };
    const auto onClosed = [this] {
        TimeManager::Resume();
        if (!Data::IsTakenSpeedUp()) IsSpeedUp = false;
    };
    // A refusal calls nothing back.
    if (!AdsContainer::Instance->ShowRewarded(this, "BattleSpeedX2", onWatched, onClosed, AdsContainer::GetRvData())) {
        onClosed();
    }
}

void GamePlayPanelUI::RunSpeedBudget() {
    if (!IsWaveStart || !Data::IsTakenSpeedUp()) return;
    if (TimeManager::Time() > 0) _timer2x += Time::Delta();
    // The text shows whole seconds, and storing the time every step would write to the disk sixty times a second.
    if (RoundToInt(_timer2x) != RoundToInt(Data::Speed2xTime())) SetTimeText();
    if (_timer2x <= Constants::Speed2xTime) return;

    _timer2x = 0;
    IsSpeedUp = false;
    Data::SetIsTakenSpeedUp(false);
    Data::SetSpeed2xTime(0);
    TimeManager::SpeedDown();
    ShowSpeed(false, true);
}

void GamePlayPanelUI::SetTimeText() {
    Data::SetSpeed2xTime(_timer2x);
    const int secondsLeft = RoundToInt(Constants::Speed2xTime - _timer2x);
    _speedUpTimerText->text = fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

void GamePlayPanelUI::SetSpeed2xImg(bool on) {
    if (on) {
        _speedImage->GetObject().Get<Button>()->SetEnabled(true);
    } else {
        _speedImage->sprite = _speedOffSprite;
    }
}

void GamePlayPanelUI::ShowSpeed(bool isOn, bool needsVideo) {
    speed2xImg->SetActive(isOn);
    _speedImage->GetObject().Child(0).SetActive(needsVideo);
}

}  // namespace game
