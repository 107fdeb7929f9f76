/*
 * Rechecks the mechanics in use whenever a figure levels up or joins the grid or table, and shows
 * an alert for two seconds when the set becomes complete.
 */
#include "game/ui/AllMechanicsUsedAlertManager.h"

#include "engine/animation/Animator.h"
#include "game/analytics/MechanicsCalculator.h"
#include "game/flow/EventsManager.h"

namespace game {

void AllMechanicsUsedAlertManager::Start() {
    EventsManager::OnFigureLevelUp.Add(this, &AllMechanicsUsedAlertManager::Changed);
    EventsManager::OnAddFigureToGrid.Add(this, &AllMechanicsUsedAlertManager::Changed);
    EventsManager::OnAddFigureToTable.Add(this, &AllMechanicsUsedAlertManager::Changed);
}

bool AllMechanicsUsedAlertManager::IsAllMechanicsUsed() {
    const std::size_t count = MechanicsCalculator::GetAllMechanics().size();
    // A level without mechanics would otherwise count as complete, since 0 equals 0.
    return count > 0 && MechanicsCalculator::GetActiveMechanics().size() == count;
}

void AllMechanicsUsedAlertManager::Changed() {
    const bool all = IsAllMechanicsUsed();
    // Stores the new state and compares it with the old one, so only a change gets past this line.
    if (std::exchange(_alreadyShown, all) == all) return;
    if (!all) return Hide();
    AllMechanics->GetObject().SetActive(true);
    AllMechanics->SetTrigger("Alert");
    _hideTween = tween::DelayedCall(
        this, 2, [this] { Hide(); }, Clock::Unscaled);
}

void AllMechanicsUsedAlertManager::Hide() {
    // Stops a pending timer. An alert shown at 0 s, withdrawn at 1 s and shown again at 1.5 s
    // would otherwise vanish at 2 s.
    _hideTween.Kill();
    AllMechanics->GetObject().SetActive(false);
}

}  // namespace game
