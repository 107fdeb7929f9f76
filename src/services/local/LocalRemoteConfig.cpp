/*
 * Values pass through three maps: a fetch or a changed file fills `_fetched`, `Activate` copies
 * that to `_active`, and lookups try `_active` before `_defaults`. A new value therefore stays
 * unseen until the next activation. The first fetch also starts a routine that polls the file and
 * announces the keys that changed. Callers get their answers through `Later`, which drops them
 * once the owner is gone.
 */
#include "services/local/LocalRemoteConfig.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/World.h"

namespace services {

LocalRemoteConfig::Conditions LocalRemoteConfig::conditions;

namespace {

const StaticReset reset(LocalRemoteConfig::conditions);

constexpr const char* FileName = "remote_config.json";
constexpr float WatchSeconds = 1;
constexpr int ThrottleSeconds = 60;

}  // namespace

std::string LocalRemoteConfig::ReadFile() {
    const std::filesystem::path& folder = World::Current().Options().saveFolder;
    if (folder.empty()) return {};
    try {
        std::string text = files::ReadIfThere(folder / FileName).value_or("");
        // A read that works, even of a missing file, forgets the last refusal, so the same failure
        // is logged again if it returns.
        _refusal.clear();
        return text;
    } catch (const files::FileError& error) {
        // The file is looked at every second; one line says why it counts as missing until it changes.
        if (error.what() != std::exchange(_refusal, error.what())) {
            log::Warning("{}, and the remote switches keep their defaults", error.what());
        }
        return {};
    }
}

namespace {

template <class Entries>
std::vector<std::string> KeysOf(const Entries& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

}  // namespace

void LocalRemoteConfig::CheckAndFixDependencies(Owner owner, std::function<void(std::string_view)> done) {
    Later(0, owner, [done] { done(conditions.lacksDependencies ? "UnavailableOther" : Available); });
}

void LocalRemoteConfig::SetDefaults(ConfigValues defaults, Owner owner, std::function<void()> done) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = ConfigText(value);
    Later(0, owner, std::move(done));
}

void LocalRemoteConfig::Fetch(Owner owner, std::function<void(TaskResult)> done) {
    // One watcher serves all fetches; a second would announce changes twice.
    if (!_watch.IsRunning()) _watch = StartRoutine(WatchFile());
    _lastFetch.status = FetchStatus::Pending;
    Later(conditions.fetchSeconds, owner, [this, done] { done(FinishFetch()); });
}

IRemoteConfig::TaskResult LocalRemoteConfig::FinishFetch() {
    const auto now = static_cast<std::int64_t>(Time::Utc());
    _lastFetch.reason = conditions.fetchFailure;
    // A failure returns before the download, so the fetched values and the time of the last
    // success stay. Failing at 1000 puts the end of the throttle at 1060.
    if (_lastFetch.reason != FailureReason::None) {
        _lastFetch.status = FetchStatus::Failure;
        _lastFetch.throttledEndTime = now + ThrottleSeconds;
        return TaskResult::Faulted;
    }
    // A slip in a hand-written file must not keep the player at the boot screen, so the fetch succeeds regardless.
    Download(ReadFile());
    _lastFetch.status = FetchStatus::Success;
    _lastFetch.fetchTime = now;
    return TaskResult::Completed;
}

bool LocalRemoteConfig::Download(std::string fileText) {
    // Kept even if the text proves invalid, so that the watcher reports a broken file once and not
    // every second.
    _fileText = std::move(fileText);
    // Parsing without exceptions gives a discarded value for bad text, which is no object. Empty
    // text counts as an empty object, so deleting the file clears the fetched values.
    const auto json = nlohmann::json::parse(_fileText.empty() ? "{}" : _fileText, nullptr, false);
    if (!json.is_object()) {
        log::Warning("{} is not a JSON object, and is ignored", FileName);
        return false;
    }
    _fetched.clear();
    for (const auto& [key, value] : json.items()) {
        // A string is taken as it is, since `dump` would put quotes around it; 5 becomes "5" and
        // true becomes "true", which the typed getters can read.
        _fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

Routine LocalRemoteConfig::WatchFile() {
    // The first text is only the baseline. A fetch updates `_fileText` too, so what it took in is
    // not announced again.
    for (_fileText = ReadFile();;) {
        co_await UnscaledSeconds(WatchSeconds);
        std::string text = ReadFile();
        if (text == _fileText) continue;
        const Texts before = _fetched;
        if (!Download(std::move(text))) {
            OnConfigUpdate.Invoke({.updatedKeys = {}, .error = "ConfigUpdateMessageInvalid"});
            continue;
        }
        Texts changed;
        // Compares whole pairs, so added, removed and altered keys all count. From a=1, b=2 to
        // a=1, b=3, c=4 the result is b and c: the old and new b both come out, and the map keeps
        // one.
        std::ranges::set_symmetric_difference(before, _fetched, std::inserter(changed, changed.end()));
        if (!changed.empty()) OnConfigUpdate.Invoke({.updatedKeys = KeysOf(changed), .error = {}});
    }
}

void LocalRemoteConfig::Activate(Owner owner, std::function<void()> done) {
    // Copied rather than moved, because the watcher compares the next change with `_fetched`.
    _active = _fetched;
    Later(0, owner, std::move(done));
}

std::string LocalRemoteConfig::StringValue(std::string_view key) const {
    for (const Texts* texts : {&_active, &_defaults}) {
        if (const auto entry = texts->find(key); entry != texts->end()) return entry->second;
    }
    throw FormatError(fmt::format("There is no key '{}'", key));
}

bool LocalRemoteConfig::BoolValue(std::string_view key) const {
    const std::string text = StringValue(key);
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    throw FormatError(fmt::format("'{}' is neither true nor false", text));
}

double LocalRemoteConfig::DoubleValue(std::string_view key) const {
    const std::string text = StringValue(key);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5" passes, while "1.5x" and an empty text throw.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("'{}' is not a number", text));
    }
    return value;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    Texts all = _active;
    // `insert` skips keys that are already there, so a key in both maps is listed once.
    all.insert(_defaults.begin(), _defaults.end());
    return KeysOf(all);
}

void LocalRemoteConfig::LogEvent(const std::string& name) {
    if (_collecting) _log.Append(name, nlohmann::json::object());
}

}  // namespace services
