#pragma once

#include <optional>
#include <stdexcept>

#include "services/Prelude.h"
#include "services/remote/DefaultData.h"

namespace services {

/// What `FirebaseManager` needs of a remote-configuration service and its analytics. Every `done` is called on the
/// main thread, after its request has returned, and only while `owner` lives.
class IRemoteConfig {
public:
    enum class TaskResult { Completed, Canceled, Faulted };
    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    /// Times are seconds since 1970.
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::None;
        std::int64_t fetchTime = 0;
        std::int64_t throttledEndTime = 0;
    };

    struct ConfigUpdate {
        std::vector<std::string> updatedKeys;
        std::optional<std::string> error;
    };

    /// A key is unknown, or its value is not of the form asked for.
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The one status of the dependency check that lets the service start.
    static constexpr std::string_view Available = "Available";

    static inline Ref<IRemoteConfig> Current;

    /// New values have been pushed. They count once they are activated.
    Event<ConfigUpdate> OnConfigUpdate;

    virtual ~IRemoteConfig() = default;

    virtual void CheckAndFixDependencies(Owner owner, std::function<void(std::string_view status)> done) = 0;
    virtual void SetDefaults(ConfigValues defaults, Owner owner, std::function<void()> done) = 0;
    /// Always asks the server, never a cache.
    virtual void Fetch(Owner owner, std::function<void(TaskResult)> done) = 0;
    virtual void Activate(Owner owner, std::function<void()> done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    // The activated value of a key, or else its default

    virtual std::string StringValue(std::string_view key) const = 0;
    virtual bool BoolValue(std::string_view key) const = 0;
    virtual double DoubleValue(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    virtual void EnableAnalyticsCollection() = 0;
    /// Dropped until collection is enabled.
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace services
