#include "content/scenes/GameSceneParts.h"
#include "content/templates/ServiceSettings.h"
#include "game/paths/MyPath.h"
#include "services/boot/ManualTestSwitcher.h"
#include "services/remote/FirebaseManager.h"

namespace content {

void BuildVariants(GameSceneParts& parts) {
    // Ahead of the others, because a copy drops the listeners of the kept instance.
    Object::Create("FirebaseManager").Add<FirebaseManager>().creationOrder = -910;

    const ServiceSettings settings = ServiceSettings::Load();
    auto& switcher = Object::Create("Variants").Add<ManualTestSwitcher>();
    switcher.creationOrder = -900;
    switcher.Test = settings.test;
    switcher.CurrentTestName = settings.testName;
    switcher.OnLeavingLevel.Add(&switcher, &MyPath::ClearDatas);
    parts.testSwitcher = switcher;
}

}  // namespace content
