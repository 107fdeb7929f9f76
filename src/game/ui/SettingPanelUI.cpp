#include "game/ui/SettingPanelUI.h"

#include "engine/ui/Button.h"
#include "game/flow/EventsManager.h"
#include "services/sound/Sounds.h"
#include "services/time/TimeManager.h"

namespace game {

void SettingPanelUI::OnCreate() {
    EventsManager::OnWinImmediate.Add(this, &SettingPanelUI::OnLevelWon);
}

// A burn can finish the last enemy during the pause, and a restart from here would throw the win away.
void SettingPanelUI::OnLevelWon() {
    opener->SetEnabled(false);
    if (IsOpen()) Close();
}

void SettingPanelUI::Open() {
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
    UIPanel::Open();
    TimeManager::Pause();
}

void SettingPanelUI::Close() {
    UIPanel::Close();
    TimeManager::Resume();
    Sounds::Play(SoundTypes::Click, VolumeLevels::Medium);
}

}  // namespace game
