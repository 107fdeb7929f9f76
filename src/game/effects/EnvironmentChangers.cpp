/*
 * Gives images their colour and meshes their material by the level's skin, once, at the start.
 */
#include "game/effects/EnvironmentChangers.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// With 3 entries, skin 4 gets the one at index 2. An empty list makes at() throw.
template <class T>
const T& ForSkin(const std::vector<T>& entries) {
    return entries.at(std::min<std::size_t>(GameManager::Instance->GetEnvironment(), entries.size() - 1));
}

}  // namespace

void EnvironmentColorChanger::Start() {
    Renderer->color = ForSkin(Environments);
}

void EnvironmentMaterialsChanger::Start() {
    Renderer->material = ForSkin(Environments).Materials.at(0);
}

}  // namespace game
