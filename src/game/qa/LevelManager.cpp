/*
 * Matches the levels button to GameManager's Debuggable flag at creation and on each
 * OnDebuggableEnabled event, and saves the level coins right after MoneyData::GetCoins.
 */
#include "game/qa/LevelManager.h"

#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MoneyData.h"
#include "game/save/SaveManager.h"

namespace game {

void LevelManager::OnCreate() {
    Check();
    EventsManager::OnDebuggableEnabled.Add(this, &LevelManager::Check);
}

void LevelManager::Check() {
    levelsBtn->SetActive(GameManager::Instance->Debuggable);
}

void LevelManager::GetCoins() {
    MoneyData::GetCoins();
    SaveManager::SaveLevelCoins();
}

}  // namespace game
