/*
 * Brings the remote configuration up in asynchronous steps and reports game events to its
 * analytics. Once the suite is ready, the control path is dependency check, defaults,
 * `Configured`, fetch, and activation, each step started from the callback of the one before.
 * Pushed updates join that path at `Activate`. The flags set on the way decide whether reads use
 * live values, so each is set before the event that announces it.
 */
#include "services/remote/FirebaseManager.h"

#include <ranges>

#include <fmt/format.h>

#include "services/bridge/EventsProxy.h"
#include "services/bridge/IGameManager.h"
#include "services/bridge/IRVWatchEventData.h"
#include "services/suite/PelkoCore.h"

namespace services {
namespace {

void LogEvent(const std::string& name) {
    // Without a service the event is dropped silently.
    if (IRemoteConfig::Current) IRemoteConfig::Current->LogEvent(name);
}

void LogFailure(const IRemoteConfig::FetchInfo& info) {
    using enum IRemoteConfig::FailureReason;
    if (info.reason == Throttled) log::Message("Fetch throttled until {}", info.throttledEndTime);
    if (info.reason == Error) log::Message("Fetch failed for unknown reason");
}

}  // namespace

void FirebaseManager::OnCreate() {
    // A copy returns with `_inited` still false, which is how `Start` knows to destroy it.
    if (Instance) {
        Instance->OnInited.Clear();
        Instance->OnValuesUpdated.Clear();
        return;
    }
    Instance = this;
    _inited = true;
    GetObject().KeepAcrossScenes();
    // Filled before `PelkoInited`, since initialisation hands these values to the service. For a
    // repeated key the last entry wins.
    for (const DefaultData& entry : Defaults) _defaults[entry.Key] = entry.Value;

    if (PelkoCore::IsInitialized()) return PelkoInited();
    PelkoCore::OnInitialized.Add(this, &FirebaseManager::PelkoInited);
}

void FirebaseManager::Start() {
    // Runs for the kept instance and for a copy alike. It must come before the destruction, as the
    // copy's only task is to connect `Instance` to the new scene.
    Instance->SubscribeToGame();
    if (!_inited) GetObject().Destroy();
}

void FirebaseManager::PelkoInited() {
    _pelkoInitialized = true;
    Initialize();
}

void FirebaseManager::Initialize() {
    if (_initedFirebase || _initializing) return;
    // The missing service is reported as a failed check, so it ends in the same error log and a
    // later call may try again.
    if (!IRemoteConfig::Current) return DependenciesChecked("UnavailableMissing");
    _initializing = true;
    IRemoteConfig::Current->CheckAndFixDependencies(this,
                                                    [this](std::string_view status) { DependenciesChecked(status); });
}

void FirebaseManager::DependenciesChecked(std::string_view status) {
    if (status != IRemoteConfig::Available) {
        // Cleared on failure so that `Initialize` is not blocked from another attempt.
        _initializing = false;
        log::Error("Could not resolve all Firebase dependencies: {}", status);
        return;
    }
    IRemoteConfig::Current->EnableAnalyticsCollection();
    IRemoteConfig::Current->SetDefaults(_defaults, this, [this] { Configured(); });
}

void FirebaseManager::Configured() {
    log::Message("RemoteConfig configured and ready!");
    _initializing = false;
    // Set before `OnInited`, so its listeners already see `Inited()` as true. Reads stay local
    // until the first fetched values are activated.
    _initedFirebase = true;
    OnInited.Invoke();
    IRemoteConfig::Current->OnConfigUpdate.Add(this, &FirebaseManager::ConfigUpdated);
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    if (!IRemoteConfig::Current) return;
    _isFetchingData = true;
    log::Message("Fetching data...");
    IRemoteConfig::Current->Fetch(this, [this](IRemoteConfig::TaskResult result) { FetchComplete(result); });
}

void FirebaseManager::FetchComplete(IRemoteConfig::TaskResult result) {
    using enum IRemoteConfig::TaskResult;
    if (result == Completed) {
        log::Message("Fetch completed successfully!");
    } else {
        // A canceled or faulted task does not return here: the last fetch's status, read below,
        // decides what happens next and gives the failure's reason.
        _isFetchingData = false;
        log::Message("{}", result == Canceled ? "Fetch canceled." : "Fetch encountered an error.");
    }

    const IRemoteConfig::FetchInfo info = IRemoteConfig::Current->LastFetch();
    if (info.status == IRemoteConfig::FetchStatus::Pending) return log::Message("Latest Fetch call still pending.");
    _isFetchingData = false;
    if (info.status == IRemoteConfig::FetchStatus::Failure) return LogFailure(info);
    Activate(true);
}

void FirebaseManager::ConfigUpdated(const IRemoteConfig::ConfigUpdate& update) {
    if (update.error) return log::Message("Error occurred while listening: {}", *update.error);
    log::Message("Auto-fetch has received a new config. Updated keys: {}",
                 fmt::join(update.updatedKeys | std::views::transform(log::Printable), ", "));
    // False because these values were pushed, not fetched. They are activated and announced, but
    // do not by themselves switch reads to the live values.
    Activate(false);
}

void FirebaseManager::Activate(bool fetched) {
    IRemoteConfig::Current->Activate(this, [this, fetched] {
        log::Message("Remote data loaded and ready (last fetch time {}).",
                     IRemoteConfig::Current->LastFetch().fetchTime);
        // Precedes the event, so listeners that read a value on the first fetch get the live one,
        // unless manual mode is on.
        if (fetched) _receivedFirstValues = true;
        OnValuesUpdated.Invoke();
    });
}

void FirebaseManager::SubscribeToGame() {
    log::Message("Subscribing firebase to events");
    // Either source may be absent in a scene, and the other is still connected.
    if (const auto counter = IRVWatchEventData::RInstance) {
        counter->OnRVWatched.Add(this, &FirebaseManager::ReportRVWatched);
    }
    if (Event<>* onWin = EventsProxy::Instance ? EventsProxy::OnWin() : nullptr) {
        onWin->Add(this, &FirebaseManager::ReportLevelComplete);
    }
}

void FirebaseManager::ReportRVWatched() const {
    // A failure to count or log is written to the log and does not reach the code that raised the
    // video event.
    try {
        LogEvent(fmt::format("watch_rewarded_{}", IRVWatchEventData::RInstance->RVsCount()));
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
    }
}

void FirebaseManager::ReportLevelComplete() const {
    log::Message("Fired firebase level_complete event, firebase inited: {}", ConfigText(_initedFirebase));
    // At level 7 the event is named `level_complete_7`.
    LogEvent(fmt::format("level_complete_{}", IGameManager::GInstance->CurrentLevel()));
}

}  // namespace services
