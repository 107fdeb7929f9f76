/*
 * Turns damage events and booster calls into the playing of the matching FeedbackPlayer, with a
 * light haptic for damage only.
 */
#include "game/effects/FeedbacksManager.h"

#include "game/effects/FeedbackPlayer.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "services/haptics/HapticManager.h"

namespace game {

void FeedbacksManager::OnCreate() {
    // While it lives, the first one created stays the target of the static OnLevel2Booster.
    if (!Instance) Instance = this;
    EventsManager::OnGetDamage.Add(this, &FeedbacksManager::OnGetDamage);
}

void FeedbacksManager::OnGetDamage() {
    if (EnemySpawner::IsBonusWave()) return;
    _OnGetDamage->PlayFeedbacks();
    HapticManager::PlayHaptic(HapticStrength::Light);
}

void FeedbacksManager::OnLevel2Booster() {
    Instance->_OnLevel2Booster->PlayFeedbacks();
}

}  // namespace game
