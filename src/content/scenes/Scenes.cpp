/*
 * Ties each scene name to the function that builds it; Control and VersionB share one builder and
 * differ only in the variant flag.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/BootScenes.h"
#include "content/scenes/GameScene.h"
#include "engine/scene/Scenes.h"
#include "services/boot/Variant.h"

namespace content {
namespace {

void BuildVariant(bool isB) {
    // Set before the build, so that BuildGameScene already finds the right variant.
    services::Variant::IsB = isB;
    BuildGameScene();
}

}  // namespace

void RegisterScenes() {
    engine::scenes::Register(LoadingScene, BuildLoadingScene);
    engine::scenes::Register(BootScene, BuildBootScene);
    engine::scenes::Register(ControlScene, [] { BuildVariant(false); });
    engine::scenes::Register(VariantBScene, [] { BuildVariant(true); });
    engine::scenes::Register(MainMenuScene, BuildMainMenuScene);
}

}  // namespace content
