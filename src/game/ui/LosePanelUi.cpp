#include "game/ui/LosePanelUi.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Label.h"
#include "game/flow/Constants.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/levels/Difficulty.h"
#include "game/levels/EnemySpawner.h"
#include "game/table/TableController.h"
#include "game/ui/RevivePanelUi.h"
#include "services/remote/FirebaseManager.h"
#include "services/sound/Sounds.h"

namespace game {

void LosePanelUi::OnCreate() {
    EventsManager::OnLose.Add(this, &LosePanelUi::Open);
    EventsManager::OnReviveStarted.Add(this, &LosePanelUi::Close);
    EventsManager::OnReviveStarted.Add(this, &LosePanelUi::DecreaseLoseCount);
    if (Constants::LastLevel() != LevelData::Level()) Constants::SetLoseCount(0);
}

void LosePanelUi::Open() {
    if (FirebaseManager::Instance->GetBool("booster_with_money", false)) coinHolder->SetActive(false);
    Sounds::Play(SoundTypes::Lose, VolumeLevels::Medium);
    UIPanel::Open();
    for (const Ref<Label>& readOut : {_coinText, _waveText, _killedEnemyCountText}) {
        readOut->GetObject().SetLocalScale(0);
        tween::Scale(readOut->GetObject(), 1, 0.4f).SetDelay(1.3f);
    }
    _waveText->text = RevivePanelUi::WavesPassedText();
    _killedEnemyCountText->text = std::to_string(EnemySpawner::GetKilledEnemyCount());

    const bool canRevive = GameManager::reviveCount < MaxRevives;
    revive1->SetActive(canRevive);
    revive2->SetActive(false);
    revive3->SetActive(false);
    if (!canRevive) reviveBtn->SetActive(false);

    if (Difficulty::Instance->HadWinStreak) return;
    Constants::SetLoseCount(Constants::LoseCount() + 1);
    Constants::SetLastLevel(LevelData::Level());
}

void LosePanelUi::DecreaseLoseCount() {
    if (!Difficulty::Instance->HadWinStreak) Constants::SetLoseCount(Constants::LoseCount() - 1);
}

void LosePanelUi::Restart() {
    EventsManager::FireOnLoseTryAgainBtn();
    EnemySpawner::enemies.clear();
    GameManager::reviveCount = 0;
    TableController::ResetFreeRerollLimit();
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

}  // namespace game
