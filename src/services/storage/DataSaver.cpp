/*
 * Writes values to the settings and keeps a list of their keys, which makes finding and deleting
 * them by part of a name possible. The list is read from one comma-separated setting, lives in
 * memory, and is stored again with every value written. Loading bypasses it, so reading a setting
 * that was written elsewhere does not list it.
 */
#include "services/storage/DataSaver.h"

#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/storage/Settings.h"

namespace services {
namespace {

constexpr std::string_view RegistryKey = "keys";

struct Registry {
    Registry() {
        std::istringstream stored(settings::GetString(RegistryKey));
        for (std::string key; std::getline(stored, key, ',');) {
            if (!key.empty()) keys.push_back(key);
        }
    }

    std::vector<std::string> keys;
};

std::vector<std::string>& Keys() {
    return World::State<Registry>().keys;
}

// The check comes first, so an empty key throws before the list or any setting changes.
void Register(const std::string& key) {
    DataSaver::ValidateKey(key);
    DataSaver::Add(key);
    DataSaver::Save();
}

// Takes 64-bit input, in which the sum of two ints cannot overflow: 2147483647 + 1 arrives as
// 2147483648 and comes back as 2147483647.
int Saturated(std::int64_t value, int min = std::numeric_limits<int>::min()) {
    return static_cast<int>(std::clamp<std::int64_t>(value, min, std::numeric_limits<int>::max()));
}

}  // namespace

void DataSaver::Save(const std::string& key, int value) {
    Register(key);
    settings::SetInt(key, value);
}

void DataSaver::Save(const std::string& key, float value) {
    Register(key);
    settings::SetFloat(key, value);
}

void DataSaver::Save(const std::string& key, const std::string& value) {
    Register(key);
    settings::SetString(key, value);
}

int DataSaver::Load(const std::string& key, int defaultValue) {
    return settings::GetInt(key, defaultValue);
}

float DataSaver::Load(const std::string& key, float defaultValue) {
    return settings::GetFloat(key, defaultValue);
}

std::string DataSaver::Load(const std::string& key, const std::string& defaultValue) {
    return settings::GetString(key, defaultValue);
}

bool DataSaver::Has(const std::string& key) {
    return settings::Has(key);
}

void DataSaver::Add(const std::string& key, int defaultValue, int add) {
    Save(key, Saturated(std::int64_t{Load(key, defaultValue)} + add));
}

void DataSaver::Decrease(const std::string& key, int defaultValue, int decrease, bool minZero) {
    const std::int64_t value = std::int64_t{Load(key, defaultValue)} - decrease;
    // With 3 stored and 5 taken away the value is -2, which is kept unless minZero raises it to 0.
    Save(key, minZero ? Saturated(value, 0) : Saturated(value));
}

void DataSaver::DeleteWithoutSave(const std::string& key) {
    Remove(key);
    settings::Delete(key);
}

void DataSaver::DeleteKeyContains(const std::string& key) {
    // KeysContains returns a copy, so the deletions do not disturb this loop; the list is stored
    // once, after the last of them.
    for (const std::string& match : KeysContains(key)) DeleteWithoutSave(match);
    Save();
}

void DataSaver::DeleteAll() {
    settings::DeleteAll();
    // The stored list went with the settings; keeping this one would write the old keys back at
    // the next save.
    Keys().clear();
}

std::vector<std::string> DataSaver::GetAllKeys() {
    return Keys();
}

std::vector<std::string> DataSaver::KeysContains(const std::string& key) {
    std::vector<std::string> matches = Keys();
    std::erase_if(matches, [&](const std::string& known) { return known.find(key) == std::string::npos; });
    return matches;
}

void DataSaver::Add(const std::string& key) {
    // A key already listed keeps its place, so saving it again adds no second entry.
    if (std::ranges::find(Keys(), key) == Keys().end()) Keys().push_back(key);
}

void DataSaver::Remove(const std::string& key) {
    std::erase(Keys(), key);
}

void DataSaver::Save() {
    settings::SetString(RegistryKey, fmt::format("{}", fmt::join(Keys(), ",")));
}

void DataSaver::ValidateKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument(fmt::format("Key is empty. Key is '{}'", key));
}

}  // namespace services
