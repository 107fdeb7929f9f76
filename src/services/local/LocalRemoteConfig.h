#pragma once

#include "services/local/EventLog.h"
#include "services/local/LocalService.h"
#include "services/remote/IRemoteConfig.h"

namespace services {

/// A remote configuration that needs no network. Its server is "remote_config.json" in the save folder: without that
/// file the defaults hold, and a change to it is pushed to the running game. Events go to "events.jsonl".
class LocalRemoteConfig : public LocalService, public IRemoteConfig {
public:
    /// How a real service may let the game down.
    struct Conditions {
        bool absent = false;  ///< Counts when it is created.
        bool lacksDependencies = false;
        float fetchSeconds = 0;  ///< Unscaled.
        FailureReason fetchFailure = FailureReason::None;
    };

    /// For tests to set once the world exists.
    static Conditions conditions;

    void CheckAndFixDependencies(Owner owner, std::function<void(std::string_view)> done) override;
    void SetDefaults(ConfigValues defaults, Owner owner, std::function<void()> done) override;
    void Fetch(Owner owner, std::function<void(TaskResult)> done) override;
    void Activate(Owner owner, std::function<void()> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }

    std::string StringValue(std::string_view key) const override;
    bool BoolValue(std::string_view key) const override;
    double DoubleValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;

    void EnableAnalyticsCollection() override { _collecting = true; }
    void LogEvent(const std::string& name) override;

private:
    /// Like a real service's, the values are all texts.
    using Texts = std::map<std::string, std::string, std::less<>>;

    void OnCreate() override { TakeOffice(Current, conditions.absent); }
    TaskResult FinishFetch();
    /// The text of the file; empty when there is none, or when it cannot be read, such as a pipe.
    std::string ReadFile();
    /// False, after a warning, when the text is no JSON object.
    bool Download(std::string fileText);
    Routine WatchFile();

    Texts _defaults;
    Texts _fetched;
    Texts _active;
    std::string _fileText;  ///< As last read.
    std::string _refusal;   ///< Why the file could not be read last time; empty when it could.
    FetchInfo _lastFetch;
    RoutineHandle _watch;
    EventLog _log{"events.jsonl"};
    bool _collecting = false;
};

}  // namespace services
