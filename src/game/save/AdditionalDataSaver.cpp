/*
 * Stores two gameplay records and two coin figures, each under a key of its own. The records
 * arrive as `std::any`, so `TrySave` finds out their type before storing them, and `Load` returns
 * them in a map that lacks whatever could not be loaded.
 */
#include "game/save/AdditionalDataSaver.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "game/analytics/GameplayData.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

// Records already stored on a device are found by these names, so a changed name would orphan
// them.
constexpr char GameplayKey[] = "previous_gameplay_data";
constexpr char StepKey[] = "previous_step_data";
constexpr char CurrentCoinsKey[] = "previous_current_coins";
constexpr char SpentCoinsKey[] = "previous_spent_coins";

/// As a reader of the log calls it: without namespaces or template arguments.
std::string ShortName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    std::string name = TypeName(type);
    // The arguments go first, as they may hold a "::" themselves: "game::Box<std::string>" becomes
    // "game::Box", then "Box". `min` turns a missing '<' into an erase at the end, where `npos`
    // would throw.
    name.erase(std::min(name.find('<'), name.size()));
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The pointer form of `any_cast` gives null for another type instead of throwing. It matches the
// exact type, so an empty `any` ends in the false branch.
bool TrySave(const char* key, const std::any& record) {
    if (const auto* plain = std::any_cast<GameplayData>(&record)) {
        DataSaver::Save(key, *plain);
    } else if (const auto* step = std::any_cast<StepGameplayData>(&record)) {
        DataSaver::Save(key, *step);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void AdditionalDataSaver::Save(const std::any& data, const std::any& stepData) const {
    if (!TrySave(GameplayKey, data)) log::Error("Can't save {} as it was not a GameplayData", ShortName(data.type()));
    if (!TrySave(StepKey, stepData)) {
        log::Error("Can't save step {} as it was not a GameplayData", ShortName(stepData.type()));
    }
}

std::map<std::string, std::any> AdditionalDataSaver::Load() const {
    std::map<std::string, std::any> records;
    if (const auto plain = DataSaver::TryLoad<GameplayData>(GameplayKey)) records["gameplay_data"] = *plain;
    if (const auto step = DataSaver::TryLoad<StepGameplayData>(StepKey)) records["step_data"] = *step;
    return records;
}

void AdditionalDataSaver::Delete() const {
    DataSaver::Delete(GameplayKey);
    DataSaver::Delete(StepKey);
}

void AdditionalDataSaver::SaveEconomyData(int current, int spent) const {
    DataSaver::Save(CurrentCoinsKey, current);
    DataSaver::Save(SpentCoinsKey, spent);
}

std::pair<int, int> AdditionalDataSaver::LoadEconomyData() const {
    return {DataSaver::Load(CurrentCoinsKey, 0), DataSaver::Load(SpentCoinsKey, 0)};
}

}  // namespace game
