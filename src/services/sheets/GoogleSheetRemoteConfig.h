#pragma once

#include "services/Prelude.h"
#include "services/sheets/Sheet.h"

namespace services {

namespace Shared {

/// What the client needs to reach of the game's sheet converter.
class ConverterSheetData : public Component {
public:
    static inline Ref<ConverterSheetData> Instance;

    int _completedCount = 0;  ///< Steps of the running sync that are done.
};

}  // namespace Shared

/// Fetches ranges of the spreadsheet in which designers keep levels and statistics. The key never reaches the log.
class GoogleSheetRemoteConfig : public Component {
public:
    static inline Ref<GoogleSheetRemoteConfig> Instance;
    static inline Event<> OnSync;

    std::string apiKey;
    std::string sheetId;
    std::string baseUrl = "https://sheets.googleapis.com/v4/spreadsheets/";
    float timeoutSeconds = 30;

    void SetApiKey(std::string key) { apiKey = std::move(key); }
    void SetSheetId(std::string id) { sheetId = std::move(id); }
    const std::string& GetApiKey() const { return apiKey; }
    const std::string& GetSheetId() const { return sheetId; }

    /// Hands over the JSON text of the range's values. Tries again while the service limits the rate; any other
    /// failure is logged and calls nothing.
    Routine FetchData(std::string range, std::function<void(const std::string&)> OnSuccess);
    /// The same as rows of equal length. `OnSuccess` is skipped once `owner` is gone, and what it throws is logged.
    void LoadSheetData(const std::string& range, Owner owner, std::function<void(const Sheet&)> OnSuccess);
    /// Pads every row to the length of the longest.
    static Sheet& EqualizeData(Sheet& rows);
    void Sync();

private:
    void OnEnable() override { Instance = this; }
    /// At most the first `bytes` of `text`, with the key masked in every form in which it can be written.
    std::string WithoutKey(std::string_view text, std::size_t bytes) const;
};

/// Starts the one sync of a run, and keeps its object alive across scene loads.
class LoadData : public Component {
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void Start() override { GoogleSheetRemoteConfig::Instance->Sync(); }
};

}  // namespace services
