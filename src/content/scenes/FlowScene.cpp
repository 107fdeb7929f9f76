/*
 * Creates the game manager, gives it its tutorial levels and an empty version label, and shares it
 * through `parts`.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"

namespace content {

void BuildFlow(GameSceneParts& parts) {
    auto& manager = Object::Create("GameManager").Add<GameManager>();
    manager.creationOrder = -1000;
    manager.tutorialLevels = {10, 15, 20, 30, 40};
    // Sized now because later builders fill the entries in place.
    manager._environmentInfo.resize(GameManager::EnvironmentCount);
    manager.apkVersion = ui::Text(ui::ScreenCanvas("Version", ui::Order::Hud), "VersionText",
                                  ui::At(ui::Bottom, {0, 18}, {400, 32}), "", 24);
    parts.gameManager = manager;
}

}  // namespace content
