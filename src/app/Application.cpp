/*
 * Brings the game up in a fixed order: assets folder, storage, HTTP client, world, settings,
 * content checks, then the first scene. The world borrows the storage and the client as raw
 * pointers, and the members' order in the class destroys it before either of them.
 */
#include "app/Application.h"

#include "content/scenes/Scenes.h"
#include "content/templates/TuningTables.h"
#include "engine/core/Assets.h"
#include "engine/core/BuildInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Glyph.h"
#include "game/levels/LevelFiles.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/storage/SqliteStorage.h"

namespace app {

using namespace engine;

void UseAssets(const std::filesystem::path& folder) {
    assets::SetFolder(folder);
    // The folder "levels" stands for the whole set. The message names the folder in use, so it
    // also helps when `folder` was empty.
    if (!assets::Exists("levels")) throw AssetError("The game's assets are not in " + assets::Folder().string());
}

Application::Application(const ApplicationOptions& options) {
    UseAssets(options.assetsFolder);
    _storage = std::make_unique<platform::SqliteStorage>(options.saveFolder);
    _http = std::make_unique<platform::CurlHttpClient>();
    _world = std::make_unique<World>(WorldOptions{
        .platform = {.storage = _storage.get(), .audio = options.audio, .http = _http.get(), .device = options.device},
        .saveFolder = options.saveFolder,
        .seed = options.seed,
        .utcAtStart = options.utcAtStart,
    });
    screen::SetSize(options.screenSize);
    settings::Open();
    // A bad level, table or font stops the game here, where the player can be told why.
    game::LevelFiles::All();
    content::CheckTuningTables();
    Glyph::CheckFont(build::FontFile);
    content::RegisterScenes();
    scenes::Load(content::BootScene);
    if (options.beforeFirstScene) options.beforeFirstScene();
}

Application::~Application() {
    // Runs while all three members are still alive. A constructor that throws never gets here; the
    // members made so far are just destroyed.
    _world->Quit();
}

}  // namespace app
