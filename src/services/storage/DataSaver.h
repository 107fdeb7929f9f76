#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "services/Prelude.h"

namespace services {

/// A plain data record with `to_json` and `from_json`. A file that stores one includes <nlohmann/json.hpp>.
template <class T>
concept StoredRecord = std::is_class_v<T> && !std::is_convertible_v<T, std::string_view> && !std::is_invocable_v<T>;

/// A key-value layer over the stored settings that adds booleans, records as JSON text, and a registry of the keys
/// written through it, itself stored under "keys". Like every setting, what it writes is durable once the step ends.
class DataSaver {
public:
    // Writing. An empty key throws `std::invalid_argument`, and nothing is stored.

    static void Save(const std::string& key, bool value) { Save(key, value ? 1 : 0); }
    static void Save(const std::string& key, int value);
    static void Save(const std::string& key, float value);
    static void Save(const std::string& key, const std::string& value);
    static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
    template <StoredRecord T, class Json = nlohmann::json>
    static void Save(const std::string& key, const T& value) {
        Save(key, Json(value).dump());
    }

    // Reading

    /// Only a stored 1 is true.
    static bool Load(const std::string& key, bool defaultValue) { return Load(key, defaultValue ? 1 : 0) == 1; }
    static int Load(const std::string& key, int defaultValue);
    static float Load(const std::string& key, float defaultValue);
    static std::string Load(const std::string& key, const std::string& defaultValue);
    static std::string Load(const std::string& key, const char* defaultValue) {
        return Load(key, std::string(defaultValue));
    }
    /// A missing key reads as zero or empty, but as true for a bool.
    template <class T>
    static T Load(const std::string& key) {
        if constexpr (std::is_same_v<T, bool>) return Load(key, true);
        return Load(key, T{});
    }
    template <StoredRecord T>
    static T Load(const std::string& key, const T& defaultValue) {
        return TryLoad<T>(key).value_or(defaultValue);
    }
    template <StoredRecord T>
    static T Load(const std::string& key, const std::function<std::type_identity_t<T>()>& defaultValue) {
        std::optional<T> stored = TryLoad<T>(key);
        return stored ? *std::move(stored) : defaultValue();
    }
    /// A text that cannot be read as a `T` is logged and counts as absent.
    template <StoredRecord T, class Json = nlohmann::json>
    static std::optional<T> TryLoad(const std::string& key) {
        if (!Has(key)) return std::nullopt;
        try {
            return Json::parse(Load(key, "")).template get<T>();
        } catch (const std::exception& error) {
            log::Error("Couldn't read the stored record '{}': {}", key, error.what());
            return std::nullopt;
        }
    }
    static bool Has(const std::string& key);

    // Counters, which stop at the ends of the range of an int

    static void Increment(const std::string& key, int defaultValue = 0) { Add(key, defaultValue); }
    static void Add(const std::string& key, int defaultValue, int add = 1);
    static void Decrement(const std::string& key, int defaultValue = 0) { Decrease(key, defaultValue); }
    static void Decrease(const std::string& key, int defaultValue, int decrease = 1, bool minZero = false);

    // Deleting. After the first two, the stored registry lists the key until the next save.

    static void Delete(const std::string& key) { DeleteWithoutSave(key); }
    static void DeleteWithoutSave(const std::string& key);
    static void DeleteKeyContains(const std::string& key);
    /// Also what was not written through this class.
    static void DeleteAll();

    // The registry, in order of first writing

    static std::vector<std::string> GetAllKeys();
    static std::vector<std::string> KeysContains(const std::string& key);
    static std::vector<std::string> FindKeys(const std::string& state) { return KeysContains(state); }
    static void Add(const std::string& key);
    static void Remove(const std::string& key);
    /// Stores the registry.
    static void Save();
    static void ValidateKey(const std::string& key);
};

}  // namespace services
