#include "game/ui/RevivePanelUi.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/levels/EnemySpawner.h"
#include "game/paths/MyPath.h"
#include "services/ads/AdsContainer.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {

void RevivePanelUi::OnCreate() {
    EventsManager::OnRevivePanel.Add(this, &RevivePanelUi::Open);
}

std::string RevivePanelUi::WavesPassedText() {
    return fmt::format("{}/{}", EnemySpawner::CurrrentWave() - 1, EnemySpawner::WaveAmount());
}

void RevivePanelUi::Open() {
    Sounds::Play(SoundTypes::Lose, VolumeLevels::Medium);
    waveCount->text = WavesPassedText();
    UIPanel::Open();
}

void RevivePanelUi::Revive() {
    rvName = GameManager::reviveCount == 0 ? "Revive_FullHeart1" : "Revive_FullHeart2";
    log::Message("{}", rvName);
    const auto watched = std::make_shared<bool>(false);
    const auto onWatched = [this, watched] {
        *watched = true;
        TimeManager::Resume();
        Close();
        ++GameManager::reviveCount;
        EventsManager::FireOnReviveBtn();
    };
    const auto onClosed = [this, watched] {
        if (!*watched) NoThanks();
    };
    AdsContainer::Instance->ShowRewarded(this, rvName, onWatched, onClosed, AdsContainer::GetRvData(),
                                         EventsManager::FireOnReviveStarted);
}

void RevivePanelUi::NoThanks() {
    Close();
    EventsManager::FireOnLose();
}

void RevivePanelUi::Restart() {
    tween::KillAll();
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    MoneyData::Add(static_cast<float>(EnemySpawner::GetLoseMoneyAmount()), "LoseReward");
    MyPath::ClearDatas();
    scenes::Load(scenes::ActiveIndex());
}

}  // namespace game
