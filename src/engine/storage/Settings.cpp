/*
 * Serves settings from memory and passes changes on to the platform's storage. The store is a
 * state of the world, loaded at first use; writers update the values and the list of pending
 * changes together, so a read sees a new value before it is saved. Getters convert between kinds
 * of number and report odd values once. Committing hands over the pending changes and keeps them
 * if the storage throws.
 */
#include "engine/storage/Settings.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

namespace engine::settings {
namespace {

constexpr double RetrySeconds = 2;

// The order of the fields matters: the values are loaded through the storage pointer initialised
// just before them. Without a storage the store starts empty and works from memory alone.
struct Store {
    IStorage* storage = World::Current().Options().platform.storage;
    StoredValues values = storage ? storage->Load() : StoredValues{};
    StoredChanges changes;
    // When the last attempt to save failed; empty while saving works.
    std::optional<double> failedAt;
};

Store& TheStore() {
    return World::State<Store>();
}

const StoredValue* Find(std::string_view key) {
    const auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? nullptr : &found->second;
}

template <class T>
const T* Find(std::string_view key) {
    const StoredValue* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

/// Whatever kind a number was stored as: the store of another version, or a hand that edited it, may have chosen
/// another. Nothing for a text that is no number.
std::optional<double> AsNumber(const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) return *real;
    // The whole text must be a number, blanks at the edges aside: " 42 " gives 42, while "42px"
    // and a text of blanks give nothing. The parser also accepts "inf" and "nan", which is why
    // callers test for a finite result.
    const std::string& text = std::get<std::string>(value);
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(" \t\n") + 1;
    double number = 0;
    const auto [stop, fault] = std::from_chars(text.data() + first, end, number);
    if (fault != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string Describe(const StoredValue& value) {
    return std::visit(
        [](const auto& content) {
            if constexpr (std::is_same_v<std::decay_t<decltype(content)>, std::string>) {
                return fmt::format("the text \"{}\"", log::Printable(content));
            } else {
                return fmt::format("{}", content);
            }
        },
        value);
}

/// Once for each key: reads happen every frame.
template <class T>
void ReportOnce(std::string_view key, const StoredValue& value, T result, bool isDefault) {
    // The topic holds the key but not the kind of read, so a key read both as an integer and as a
    // float is reported once in total.
    if (!World::FirstTime(fmt::format("the stored value of '{}'", key))) return;
    if (isDefault) {
        log::Warning("The setting '{}' holds {}, which is no finite number, so it reads as its default {}",
                     log::Printable(key), Describe(value), result);
    } else {
        log::Warning("The setting '{}' holds {}, which reads as {}", log::Printable(key), Describe(value), result);
    }
}

void Set(std::string_view key, StoredValue value) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    // An equal value leaves nothing to save. Equality includes the kind: replacing the integer 1
    // with the float 1 is a change.
    if (found != store.values.end() && found->second == value) return;
    // Copied here first, because the next line moves the value away.
    store.changes[std::string(key)] = value;
    store.values[std::string(key)] = std::move(value);
}

}  // namespace

void Open() {
    TheStore();
}

int GetInt(std::string_view key, int fallback) {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const int* whole = std::get_if<int>(value)) return *whole;
    const std::optional<double> number = AsNumber(*value);
    if (!number || !std::isfinite(*number)) {
        ReportOnce(key, *value, fallback, true);
        return fallback;
    }
    const int result = TruncateToInt(*number);
    // A stored 7.9 reads as 7 and is reported, as is a number beyond the range of int; 7.0 passes
    // silently.
    if (result != *number) ReportOnce(key, *value, result, false);
    return result;
}

float GetFloat(std::string_view key, float fallback) {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    const std::optional<double> number = AsNumber(*value);
    if (!number || !std::isfinite(*number)) {
        ReportOnce(key, *value, fallback, true);
        return fallback;
    }
    constexpr double Widest = std::numeric_limits<float>::max();
    // Clamped while still a double, since converting a double outside the range of float is
    // undefined. Only that clamping is reported; ordinary rounding, such as 16777217 becoming
    // 16777216, is not.
    const float result = static_cast<float>(std::clamp(*number, -Widest, Widest));
    if (result != *number && std::abs(*number) > Widest) ReportOnce(key, *value, result, false);
    return result;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) {
    return TheStore().values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Delete(std::string_view key) {
    const std::string name(key);
    // The mark replaces any pending write of the same key. A key that was not there leaves no
    // mark.
    if (TheStore().values.erase(name) > 0) TheStore().changes[name] = std::nullopt;
}

void DeleteAll() {
    // The values are swapped out first, so the loop walks the old map while the store is already
    // empty.
    for (const auto& [key, value] : std::exchange(TheStore().values, {})) TheStore().changes[key] = std::nullopt;
}

void Commit(bool urgent) {
    // Nothing was read, so nothing was changed; and a store that could not be read is not tried again here.
    if (!World::StateIfMade<Store>()) return;
    Store& store = TheStore();
    if (store.changes.empty()) return;
    // After a failure at 10 seconds, ordinary calls do nothing until 12, although the world calls
    // at every step. An urgent call goes ahead at once.
    if (!urgent && store.failedAt && Time::UnscaledNow() < *store.failedAt + RetrySeconds) return;
    try {
        if (store.storage) store.storage->Commit(store.changes);
        // Reached only if the storage did not throw, so a failed commit keeps each change for the
        // next attempt. Without a storage the list is simply emptied.
        store.changes.clear();
        if (std::exchange(store.failedAt, {})) log::Message("Saving works again");
    } catch (const std::runtime_error& error) {
        // Logged for the first failure in a row only, while the time below is renewed by each one
        // and starts the wait again.
        if (!store.failedAt) log::Error("Could not save, and will keep trying: {}", error.what());
        store.failedAt = Time::UnscaledNow();
    }
}

}  // namespace engine::settings
