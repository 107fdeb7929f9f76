#include "game/table/RerollButtons.h"

#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/table/FiguresSpawner.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {

void RerollButtons::Start() {
    _offered = FiguresSpawner::DealsAtStart();
    if (LevelData::Level() < FiguresSpawner::FirstDealtLevel) return;
    EventsManager::OnWaveStart.Add(this, [this] { _offered = false; });
    EventsManager::OnWaveEnd.Add(this, [this] { _offered = true; });
    EventsManager::OnWaveLoaded.Add(this, [this] { _offered = true; });
    EventsManager::OnReviveBtn.Add(this, [this] { _offered = true; });
}

void RerollButtons::LateUpdate() {
    buttons->SetActive(_offered);
    if (!_offered) return;
    const auto isFree = [](Ref<TableSensor> slot) { return slot->IsEmpty && !slot->IsFigureInHand(); };
    paidOff->SetActive(!MoneyData::IsEnough(TableController::FiguresPrices));
    videoOff->SetActive(std::ranges::none_of(TableController::Instance->FigureSpawnPointsList(), isFree));
}

}  // namespace game
