#include "content/scenes/GameSceneParts.h"
#include "game/flow/GameManager.h"

namespace content {

void BuildFlow(GameSceneParts& parts) {
    auto& manager = Object::Create("GameManager").Add<GameManager>();
    manager.creationOrder = -1000;
    manager.tutorialLevels = {10, 15, 20, 30, 40};
    manager._environmentInfo.resize(GameManager::EnvironmentCount);
    parts.gameManager = manager;
}

}  // namespace content
