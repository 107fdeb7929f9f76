#pragma once

#include "services/remote/IRemoteConfig.h"
#include "services/remote/ManualVersion.h"

namespace services {

/// The remote configuration: switches that can change without a new version of the game. A read is answered from a
/// variant's manual data or from the live values, then from `Defaults`, and last with the caller's fallback.
///
/// The first instance outlives scene loads, and starts once the publisher's suite is ready. A copy in a later scene
/// only makes the first listen to that scene's videos and wins.
class FirebaseManager : public Component {
public:
    static inline Ref<FirebaseManager> Instance;

    std::vector<DefaultData> Defaults;  ///< Read when the first instance is created.
    ManualVersion manualVersion = ManualVersion::Control;

    // Creating a copy drops the listeners of the first two.
    Event<> OnInited;
    Event<> OnValuesUpdated;
    Event<> OnChangedManualVersion;

    static bool Inited() { return Instance && Instance->_initedFirebase; }
    static bool ReceivedFirstValues();
    bool PelkoInitialized() const { return _pelkoInitialized; }
    bool IsFetchingData() const { return _isFetchingData; }

    /// Does nothing while an initialisation is under way, or after one has succeeded.
    void Initialize();
    void FetchDataAsync();
    void FetchNewData() { FetchDataAsync(); }

    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, const std::string& fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    std::vector<std::string> GetKeys() const;
    void LogAllKeys() const;
    void LogFirebaseVariant() const;

    // Variant mode: a stored variant drives the values, through manual mode

    void UseVariant() { _useVariant = true; }
    void StopUsingVariant() { _useVariant = false; }
    bool UsingVariant() const { return _useVariant; }

    // Manual mode: the manual data take the place of the live values

    void EnableManualMode(std::string testName);
    void SetManualData(const std::vector<DefaultData>& data);
    void SetManualVersion(ManualVersion version, std::string versionName);
    bool ManualModeEnabled() const { return _manualModeEnabled; }
    const std::string& ManualTestName() const { return _manualTestName; }
    const std::string& FoundTestVersionName() const { return _foundTestVersionName; }

private:
    void OnCreate() override;
    void Start() override;

    void PelkoInited();
    void DependenciesChecked(std::string_view status);
    void Configured();
    void FetchComplete(IRemoteConfig::TaskResult result);
    void ConfigUpdated(const IRemoteConfig::ConfigUpdate& update);
    void Activate(bool fetched);

    void SubscribeToGame();
    void ReportRVWatched() const;
    void ReportLevelComplete() const;

    void CheckModes() const;
    bool IsLive() const;
    /// From the manual data or the defaults; null when neither has the key.
    const ConfigValue* FindLocal(std::string_view key) const;

    ConfigValues _defaults;
    ConfigValues _manualData;
    std::string _manualTestName;
    std::string _foundTestVersionName;
    bool _inited = false;  ///< This is the instance that is kept.
    bool _pelkoInitialized = false;
    bool _initializing = false;
    bool _initedFirebase = false;
    bool _receivedFirstValues = false;
    bool _isFetchingData = false;
    bool _useVariant = false;
    bool _manualModeEnabled = false;
};

}  // namespace services
