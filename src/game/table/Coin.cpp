/*
 * Plays a coin's tweens from `Start` and, once the last has completed, adds the amount to the
 * money, refreshes the buttons and destroys the coin.
 */
#include "game/table/Coin.h"

#include "engine/tween/Motion.h"
#include "game/flow/EventsManager.h"
#include "game/flow/MoneyData.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {

void Coin::Start() {
    Object& coin = GetObject();
    tween::MoveY(coin, 10, 0.3f).SetEase(_curveY);
    tween::Scale(coin, 1.5f, 0.3f).SetEase(_curveY);
    tween::Move(coin, GamePlayPanelUI::Instance->CoinToMoneyHolder(), 0.5f).SetDelay(0.5f).SetEase(_curveToCoinHolder);
    // Pays at 0.5 + 0.5 = 1.0, the moment the flight above ends; change both timings together.
    tween::Scale(coin, 3, 0.5f).SetDelay(0.5f).SetEase(_curveY).OnComplete(this, [this] { Pay(); });
}

void Coin::Pay() {
    MoneyData::Add(coinAmount, rewardName);
    EventsManager::FireUpdateBtnStates();
    GetObject().Destroy();
}

}  // namespace game
