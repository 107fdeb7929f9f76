#include "game/analytics/PelkoEvents.h"

#include "game/flow/EventsManager.h"

namespace game {

void PelkoEvents::OnCreate() {
    Instance = this;
    EventsManager::OnGetBlock.Add(this, &PelkoEvents::OnPurchasedBlock);
    EventsManager::OnGetRVBlock.Add(this, &PelkoEvents::OnGotRvBlock);
}

}  // namespace game
