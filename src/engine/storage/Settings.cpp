#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

namespace engine::settings {
namespace {

constexpr double RetrySeconds = 2;

struct Store {
    IStorage* storage = World::Current().Options().platform.storage;
    StoredValues values = storage ? storage->Load() : StoredValues{};
    StoredChanges changes;
    std::optional<double> failedAt;
};

Store& TheStore() {
    return World::State<Store>();
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, StoredValue value) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found != store.values.end() && found->second == value) return;
    store.changes[std::string(key)] = value;
    store.values[std::string(key)] = std::move(value);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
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
    if (TheStore().values.erase(name) > 0) TheStore().changes[name] = std::nullopt;
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(TheStore().values, {})) TheStore().changes[key] = std::nullopt;
}

void Commit(bool urgent) {
    Store& store = TheStore();
    if (store.changes.empty()) return;
    if (!urgent && store.failedAt && Time::UnscaledNow() < *store.failedAt + RetrySeconds) return;
    try {
        if (store.storage) store.storage->Commit(store.changes);
        store.changes.clear();
        if (std::exchange(store.failedAt, {})) log::Message("Saving works again");
    } catch (const std::runtime_error& error) {
        if (!store.failedAt) log::Error("Could not save, and will keep trying: {}", error.what());
        store.failedAt = Time::UnscaledNow();
    }
}

}  // namespace engine::settings
