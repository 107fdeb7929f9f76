#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

namespace app {

struct ApplicationOptions {
    std::filesystem::path saveFolder;    ///< Holds the store and the local services' files.
    std::filesystem::path assetsFolder;  ///< Empty for the build's own.
    engine::Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;
    double utcAtStart = engine::WorldOptions{}.utcAtStart;
    engine::IAudioDevice* audio = nullptr;
    engine::IDevice* device = nullptr;
    /// Runs once the world and its stored settings exist, before the first scene loads.
    std::function<void()> beforeFirstScene;
};

/// Chooses the assets folder; empty for the build's own. Throws `AssetError` when the assets are not there.
void UseAssets(const std::filesystem::path& folder);

/// The whole game short of a window: the store, the network, the world and its scenes. The real window and `playtest`
/// both drive one. Destroying it quits the game and commits the store.
class Application {
public:
    /// Throws `std::runtime_error`, with a line for the player, when the game cannot start.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    engine::World& GetWorld() { return *_world; }

private:
    std::unique_ptr<engine::IStorage> _storage;
    std::unique_ptr<engine::IHttpClient> _http;
    std::unique_ptr<engine::World> _world;
};

}  // namespace app
