#include "content/scenes/Scenes.h"

#include "content/scenes/GameScene.h"
#include "engine/scene/Scenes.h"

namespace content {

void RegisterScenes() {
    engine::scenes::Register("Game", BuildGameScene);
}

}  // namespace content
