#include "game/table/RerollButtons.h"

#include "game/flow/EventsManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"

namespace game {
namespace {

/// A slot that is about to be refilled by a deal or by the holder is not empty for longer than this.
constexpr float RefillSeconds = 0.5f;

}  // namespace

void RerollButtons::Start() {
    if (LevelData::Level() < FirstLevel) return;
    _offered = true;
    EventsManager::OnWaveStart.Add(this, [this] { _offered = false; });
    EventsManager::OnWaveEnd.Add(this, [this] { _offered = true; });
    EventsManager::OnWaveLoaded.Add(this, [this] { _offered = true; });
    EventsManager::OnReviveBtn.Add(this, [this] { _offered = true; });
}

void RerollButtons::LateUpdate() {
    const bool offered = _offered && TableController::Instance->CanReroll();
    buttons->SetActive(offered);
    const auto isFree = [](Ref<TableSensor> slot) { return slot->IsEmpty && !slot->IsFigureInHand(); };
    paidOff->SetActive(!MoneyData::IsEnough(TableController::FiguresPrices));
    const bool vacant = offered && std::ranges::any_of(TableController::Instance->FigureSpawnPointsList(), isFree);
    _vacantSeconds = vacant ? _vacantSeconds + Time::Delta() : 0;
    video->SetActive(_vacantSeconds > RefillSeconds);
    idle->SetActive(paid->IsActiveSelf());
}

}  // namespace game
