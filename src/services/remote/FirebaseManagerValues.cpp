/*
 * Answers configuration reads from one of two sources, chosen by `IsLive`. Live reads go to the
 * service through `ReadLive`, and local ones go through `FindLocal` to the manual data and then
 * the defaults. Failures end in the caller's fallback, not in an exception. The manual-mode
 * setters at the end change what the local path finds.
 */
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "services/remote/FirebaseManager.h"

namespace services {
namespace {

// Calls the given getter on the service and turns an exception into an empty result. It does not
// check `Current`, so it is for use only when `IsLive` holds, which requires a finished
// initialisation.
template <class T>
std::optional<T> ReadLive(T (IRemoteConfig::*read)(std::string_view) const, std::string_view key) {
    try {
        return (*IRemoteConfig::Current.*read)(key);
    } catch (const IRemoteConfig::FormatError& error) {
        log::Error("It seems {} not found in firebase remote config. In case if necessary exception is logged next",
                   key);
        log::Error("{}", error.what());
    } catch (const std::exception& error) {
        ReportException({"a read of the remote configuration"}, error);
    }
    return std::nullopt;
}

template <class T>
T HeldOr(const ConfigValue* value, T fallback) {
    // `get_if` accepts null, so a missing key and a value of another type both give the fallback.
    // Numbers are not converted: a default stored as the int 3 is not found by `GetDouble`.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Converting a double outside the
// range of int is undefined in C++, so finite values are clamped first: 3e9 gives 2147483647.
int Truncated(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return Limits::min();
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

bool FirebaseManager::ReceivedFirstValues() {
    // Manual data are local and need no fetch, so manual mode counts as having values.
    return Instance && (Instance->_receivedFirstValues || Instance->_manualModeEnabled);
}

bool FirebaseManager::GetBool(std::string_view key, bool fallback) const {
    if (IsLive()) return ReadLive(&IRemoteConfig::BoolValue, key).value_or(fallback);
    return HeldOr(FindLocal(key), fallback);
}

std::string FirebaseManager::GetString(std::string_view key, const std::string& fallback) const {
    CheckModes();
    if (IsLive()) return ReadLive(&IRemoteConfig::StringValue, key).value_or(fallback);
    const ConfigValue* value = FindLocal(key);
    // Unlike the other getters, this one converts a local value of any type: the int 3 reads as
    // "3".
    return value ? ConfigText(*value) : fallback;
}

int FirebaseManager::GetInt(std::string_view key, int fallback) const {
    CheckModes();
    if (!IsLive()) {
        const int value = HeldOr(FindLocal(key), fallback);
        log::Message("Getting default {}: {}", key, value);
        return value;
    }
    // The service has no integer getter, so the value is read as a double and truncated.
    const std::optional<double> live = ReadLive(&IRemoteConfig::DoubleValue, key);
    if (!live) return fallback;
    log::Message("Getting firebase {}: {}", key, Truncated(*live));
    return Truncated(*live);
}

double FirebaseManager::GetDouble(std::string_view key, double fallback) const {
    CheckModes();
    if (IsLive()) return ReadLive(&IRemoteConfig::DoubleValue, key).value_or(fallback);
    return HeldOr(FindLocal(key), fallback);
}

void FirebaseManager::CheckModes() const {
    // This only logs. The read goes on with whichever source `IsLive` selects.
    if (!_useVariant || _manualModeEnabled) return;
    log::Error("Variant usage is active, but manual is disabled. Make sure Manual Version is enabled");
}

bool FirebaseManager::IsLive() const {
    return !_manualModeEnabled && _initedFirebase && _receivedFirstValues;
}

// The pointer leads into one of the maps, so it must not be kept across `SetManualData`, which
// clears the manual one.
const ConfigValue* FirebaseManager::FindLocal(std::string_view key) const {
    // Manual data count only while the mode is on, and a key they lack falls through to the
    // defaults.
    if (const auto manual = _manualData.find(key); _manualModeEnabled && manual != _manualData.end()) {
        return &manual->second;
    }
    const auto entry = _defaults.find(key);
    return entry == _defaults.end() ? nullptr : &entry->second;
}

std::vector<std::string> FirebaseManager::GetKeys() const {
    return IRemoteConfig::Current ? IRemoteConfig::Current->Keys() : std::vector<std::string>();
}

void FirebaseManager::LogAllKeys() const {
    for (const std::string& key : GetKeys()) log::Message("Key: {}", log::Printable(key));
}

void FirebaseManager::LogFirebaseVariant() const {
    log::Message("Variant: {}", log::Printable(GetString("experiment_variant", "control")));
}

void FirebaseManager::EnableManualMode(std::string testName) {
    _manualTestName = std::move(testName);
    _manualModeEnabled = true;
}

void FirebaseManager::SetManualData(const std::vector<DefaultData>& data) {
    // Keys from an earlier set must not linger, as they would hide the defaults.
    _manualData.clear();
    for (const DefaultData& entry : data) {
        log::Message("Adding manual data {} to {}", entry.Key, ConfigText(entry.Value));
        _manualData[entry.Key] = entry.Value;
    }
}

void FirebaseManager::SetManualVersion(ManualVersion version, std::string versionName) {
    manualVersion = version;
    _foundTestVersionName = std::move(versionName);
    // Raised last, so listeners read the new version and name.
    OnChangedManualVersion.Invoke();
}

}  // namespace services
