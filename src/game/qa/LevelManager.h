#pragma once

#include "services/Prelude.h"

namespace game {

/// Offers the level select and the coin cheat while the QA mode is on.
class LevelManager : public Component {
public:
    Ref<Object> levelsBtn;
    Ref<Object> levelsPanel;

    void Check();
    void ShowAllLevels() { levelsPanel->SetActive(true); }
    void CloseLevelsPanel() { levelsPanel->SetActive(false); }
    void GetCoins();

private:
    void OnCreate() override;
};

}  // namespace game
