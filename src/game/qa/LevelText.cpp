/*
 * Numbers a level button by its place among its siblings, and on a click starts that level by
 * reloading the active scene.
 */
#include "game/qa/LevelText.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"

namespace game {

void LevelText::OnCreate() {
    levelText = GetObject().GetInChildren<Label>();
    level = GetObject().SiblingIndex() + 1;
    levelText->text = std::to_string(level);
}

void LevelText::OnClick() {
    LevelData::SetLevel(level);
    LevelData::SetAvaibleLevel(level);
    // Tweens and static counters are reset before the load, so the new attempt does not inherit
    // them.
    tween::KillAll();
    TableController::ResetFreeRerollLimit();
    GameManager::reviveCount = 0;
    log::Message("load");
    MyPath::ClearDatas();
    scenes::Load(scenes::ActiveIndex());
}

}  // namespace game
