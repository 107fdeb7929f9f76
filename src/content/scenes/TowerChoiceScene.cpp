#include "content/scenes/GameSceneParts.h"
#include "content/templates/TowerTemplates.h"
#include "game/ui/ChooseCannonPanelUI.h"

namespace content {

void BuildTowerChoice(GameSceneParts& /*parts*/) {
    auto& choice = Object::Create("ChooseCannonPanel").Add<ChooseCannonPanelUI>();
    choice._mortar = MortarTemplate();
    choice.Tesla = TeslaTemplate();
}

}  // namespace content
