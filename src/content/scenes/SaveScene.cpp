#include "content/scenes/GameSceneParts.h"
#include "game/save/SaveManager.h"

namespace content {

void BuildSaving(GameSceneParts&) {
    Object::Create("SaveManager").Add<SaveManager>();
}

}  // namespace content
