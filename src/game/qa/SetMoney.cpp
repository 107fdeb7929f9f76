/*
 * Sets a fixed balance, then copies it into the stored level.
 */
#include "game/qa/SetMoney.h"

#include "game/flow/MoneyData.h"
#include "game/save/SaveManager.h"

namespace game {

void SetMoney::Set() {
    MoneyData::Set(100000);
    SaveManager::SaveLevelCoins();
}

}  // namespace game
