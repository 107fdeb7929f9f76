#include "game/flow/EventsManager.h"
#include "game/paths/MyPath.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GamePlayPanelUI.h"

namespace game {

void TutorialManager::Check() {
    if (!AreMainSlotsEmpty() || !MyPath::TryCreatePath(true)) return;
    GamePlayPanelUI::Instance->CanHandleBattleBtnOff();
    EventsManager::OnAddFigureToGrid.Remove(this, &TutorialManager::Check);
    EventsManager::OnFigureLevelUp.Remove(this, &TutorialManager::Check);
    tutorial1Texts.at(6)->SetActive(false);
    CloseTutorialPanel();
}

}  // namespace game
