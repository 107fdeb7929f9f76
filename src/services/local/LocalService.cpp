/*
 * Waits in a routine on this component, then answers if the owner is still alive.
 */
#include "services/local/LocalService.h"

namespace services {

void LocalService::Later(float seconds, Owner owner, std::function<void()> answer) {
    StartRoutine(Answer(seconds, owner, std::move(answer)));
}

Routine LocalService::Answer(float seconds, Owner owner, std::function<void()> answer) {
    co_await UnscaledSeconds(seconds);
    if (owner.IsAlive()) answer();
}

}  // namespace services
