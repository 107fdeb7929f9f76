/*
 * Builds the import of level, enemy and cannon data from a Google sheet, but only when the
 * environment holds a key and the save folder holds the settings. StartImport puts the client, the
 * converter and the loader on one object, and Configure fills the first two from the parsed
 * settings. BuildSheetImport prefers a converter that already exists, and ties whichever it gets
 * to the spawner of the scene being built.
 */
#include <cstdlib>

#include "content/scenes/GameSceneParts.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/levels/EnemySpawner.h"
#include "game/sheets/ConverterSheetData.h"
#include "services/assets/JsonValue.h"

namespace content {
namespace {

constexpr const char* SettingsFile = "sheets.json";
constexpr const char* KeyVariable = "BRICKHOLD_SHEETS_KEY";

// An AssetError raised here, or by the parse before it, is caught in StartImport, which then
// destroys the half-configured object.
void Configure(const JsonValue& settings, GoogleSheetRemoteConfig& client, ConverterSheetData& converter) {
    settings.AllowOnly({"id", "address", "timeout", "version", "levels", "enemies", "cannon", "only"});
    client.SetSheetId(settings["id"].As<std::string>());
    settings.Read("address", client.baseUrl);
    if (settings.Has("timeout")) client.timeoutSeconds = settings["timeout"].Float(0.01f, 600);
    converter._sheetInfo.sheetRange = settings["version"].As<std::string>();
    converter._levelsInfo.sheetRange = settings["levels"].As<std::vector<std::string>>();
    converter._enemyInfo.sheetRange = settings["enemies"].As<std::string>();
    converter._cannonInfo._cannonSheetRange = settings["cannon"].As<std::string>();
    settings.Read("only", converter._syncLevelNumbers);
    // The presence of the key decides, not its content, so an empty "only" list still turns the
    // full sync off.
    converter._syncAllSheet = !settings.Has("only");
}

/// Empty unless the designer's settings are there; a pipe or a folder in their place is logged.
std::optional<std::string> ReadSettings() {
    try {
        return files::ReadIfThere(World::Current().Options().saveFolder / SettingsFile);
    } catch (const files::FileError& error) {
        log::Error("{}, so no sheets are imported", error.what());
        return std::nullopt;
    }
}

/// Empty unless a designer has set both the key and the settings.
Ref<ConverterSheetData> StartImport() {
    const char* key = std::getenv(KeyVariable);
    if (!key) return nullptr;
    const std::optional<std::string> settings = ReadSettings();
    if (!settings) return nullptr;

    Object& object = Object::Create("SheetImport");
    auto& client = object.Add<GoogleSheetRemoteConfig>();
    auto& converter = object.Add<ConverterSheetData>();
    client.SetApiKey(key);
    try {
        Configure(JsonValue::Parse(*settings, SettingsFile), client, converter);
    } catch (const AssetError& error) {
        log::Error("{}", error.what());
        object.Destroy();
        return nullptr;
    }
    // Added after the settings have been accepted, so a bad file never gets as far as a loader.
    object.Add<LoadData>();
    return converter;
}

}  // namespace

void BuildSheetImport(GameSceneParts& parts) {
    const Ref<ConverterSheetData> converter =
        ConverterSheetData::Instance ? ConverterSheetData::Instance : StartImport();
    if (converter) converter->Attach(*parts.spawner);
}

}  // namespace content
