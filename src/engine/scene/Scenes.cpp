/*
 * Keeps the registered scenes in world state and swaps the active one on request. `Load` just
 * records an index, and `CarryOutLoad` later destroys the old scene and builds the requested one,
 * so callbacks never lose their scene while they run.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/scene/SceneTree.h"
#include "engine/scene/World.h"

namespace engine::scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct SceneList {
    std::vector<Scene> scenes;
    std::optional<int> requested;
    int active = -1;
    int loads = 0;
};

SceneList& List() {
    return World::State<SceneList>();
}

}  // namespace

int Register(std::string name, std::function<void()> build) {
    List().scenes.push_back({std::move(name), std::move(build)});
    // The first scene gets index 0, and later ones count up from there.
    return static_cast<int>(List().scenes.size()) - 1;
}

void Load(int index) {
    // Throws before touching the request, so an earlier valid one stays pending.
    if (index < 0 || index >= std::ssize(List().scenes)) throw std::out_of_range("No scene " + std::to_string(index));
    List().requested = index;
}

void Load(std::string_view name) {
    const auto& scenes = List().scenes;
    const auto scene = std::ranges::find(scenes, name, &Scene::name);
    if (scene == scenes.end()) throw std::out_of_range("No scene named " + std::string(name));
    Load(static_cast<int>(scene - scenes.begin()));
}

int ActiveIndex() {
    return List().active;
}

std::string ActiveName() {
    return List().active < 0 ? "" : List().scenes[List().active].name;
}

bool IsLoadPending() {
    return List().requested.has_value();
}

int LoadCount() {
    return List().loads;
}

void CarryOutLoad() {
    SceneList& list = List();
    if (!list.requested) return;
    SceneTree::Current().DestroyScene(false);
    // Taken after the old scene is gone: if scene 2 was requested and a dying object loads 3, then
    // 3 is built. A request made while the new scene is built stays for the next call.
    list.active = *std::exchange(list.requested, {});
    ++list.loads;
    SceneTree::Current().BuildScene(list.scenes[list.active].build);
}

}  // namespace engine::scenes
