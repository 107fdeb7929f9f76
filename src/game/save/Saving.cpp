/*
 * Turns a `Saving` into one line of JSON text, and such a text back into a `Saving`. Both ways
 * rest on the `Fields` overloads, which pair the stored keys with the members; the templates
 * `Write` and `Read` choose at compile time how a value is stored and call themselves for what it
 * contains. Writing follows the order of the `visit` calls, as `ordered_json` keeps insertion
 * order, while reading looks keys up by name, whatever their order in the text. Reading checks the
 * length, the keys and two fields, and leaves the bounds of play to `CheckSaving`.
 */
#include "game/save/Saving.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "services/assets/JsonValue.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Each `Fields` calls `visit(key, field)` in the stored order, for reading and for writing.

void Fields(Vec2i& cell, auto visit) {
    visit("x", cell.x);
    visit("y", cell.y);
}

void Fields(Vec3& point, auto visit) {
    visit("x", point.x);
    visit("y", point.y);
    visit("z", point.z);
}

void Fields(CanonData& cannon, auto visit) {
    visit("BrickID", cannon.BrickID);
    visit("Level", cannon.Level);
}

void Fields(TableLock& lock, auto visit) {
    visit("Type", lock.Type);
    visit("Price", lock.Price);
}

void Fields(FigureData& figure, auto visit) {
    visit("ID", figure.ID);
    visit("StartPoint", figure.StartPoint);
    visit("Rotation", figure.Rotation);
    visit("Type", figure.Type);
    visit("Level", figure.Level);
    visit("Position", figure.Position);
    visit("GridPosition", figure.GridPosition);
    visit("AttackModuleBrickID", figure.AttackModuleBrickID);
    visit("AttackModuleType", figure.AttackModuleType);
    visit("AdditionalCannons", figure.AdditionalCannons);
    visit("Lock", figure.Lock);
    visit("RewardSlot", figure.RewardSlot);
}

// Taking out or renaming a `visit` makes records that still hold the old key fail with an unknown
// field. Adding one is harmless to older records, which leave the new member at its default.
void Fields(Saving& saving, auto visit) {
    visit("Health", saving.Health);
    visit("Wave", saving.Wave);
    visit("Level", saving.Level);
    visit("SpawnCost", saving.SpawnCost);
    visit("SpeedUp", saving.SpeedUp);
    visit("RevivedCount", saving.RevivedCount);
    visit("PurchasedBlocks", saving.PurchasedBlocks);
    visit("RvBlocks", saving.RvBlocks);
    visit("ContainerIndex", saving.ContainerIndex);
    visit("CurrentCoins", saving.CurrentCoins);
    visit("CoinsOfLevel", saving.CoinsOfLevel);
    visit("CurrentCoinReward", saving.CurrentCoinReward);
    visit("GameVersion", saving.GameVersion);
    visit("CoinsSpent", saving.CoinsSpent);
    visit("MissionStartTime", saving.MissionStartTime);
    visit("ItemCost", saving.ItemCost);
    visit("UsedCosts", saving.UsedCosts);
    visit("CurrentCosts", saving.CurrentCosts);
    visit("Difficulty", saving.Difficulty);
    visit("LevelDecrease", saving.LevelDecrease);
    visit("WaveIncrease", saving.WaveIncrease);
    visit("WinStreak", saving.WinStreak);
    visit("HasRevived", saving.HasRevived);
    visit("HadWinStreak", saving.HadWinStreak);
    visit("LastNextItemIndex", saving.LastNextItemIndex);
    visit("LastNextItemLevel", saving.LastNextItemLevel);
    visit("CurrentLevelCalculator", saving.CurrentLevelCalculator);
    visit("Is2NdLevelSpawned", saving.Is2NdLevelSpawned);
    visit("Is3RdLevelSpawned", saving.Is3RdLevelSpawned);
    visit("Figures", saving.Figures);
    visit("TableFigures", saving.TableFigures);
    visit("RemovedObstacles", saving.RemovedObstacles);
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
// For a struct without a `value_type` the failed substitution makes the concept false instead of
// stopping the build, so `Write` and `Read` go on to `Fields`.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
/// Written only when it holds a value, and absent when read back.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

// Takes a copy because `Fields` wants a reference that could be written through, which the const
// record of `ToJson` cannot give.
template <class T>
Json Write(T value) {
    if constexpr (Plain<T> || std::is_enum_v<T>) {
        // An enum is stored as its number, so renumbering its values would change the meaning of
        // older records.
        return value;
    } else if constexpr (List<T>) {
        // Made an array at once, so that an empty list is stored as `[]`; a default `Json` would
        // be null.
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        Json object;
        Fields(value, [&](const char* key, const auto& field) {
            if constexpr (Optional<std::remove_cvref_t<decltype(field)>>) {
                if (field) object[key] = Write(*field);
            } else {
                object[key] = Write(field);
            }
        });
        return object;
    }
}

/// The first in the order of the keys.
std::string FirstUnknown(const JsonValue& json, auto& value) {
    std::vector<std::string_view> known;
    Fields(value, [&](const char* key, auto&) { known.push_back(key); });
    for (const std::string& key : json.Keys()) {
        if (std::ranges::find(known, key) == known.end()) return key;
    }
    throw std::logic_error("An object has fewer keys than it has known ones");
}

// Expects a freshly made `value`: list items are appended to what is there, and members without a
// stored key keep what they had.
template <class T>
void Read(const JsonValue& json, T& value) {
    if constexpr (Plain<T>) {
        value = json.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        // Also takes a number that names no enumerator; `CheckSaving` bounds the tower and lock
        // types later.
        value = static_cast<T>(json.As<int>());
    } else if constexpr (List<T>) {
        const std::vector<JsonValue> items = json.Items();
        value.reserve(items.size());
        for (const JsonValue& item : items) Read(item, value.emplace_back());
    } else if constexpr (Optional<T>) {
        Read(json, value.emplace());
    } else {
        // A key with a damaged name must not pass for an absent one, which would read as zero.
        std::size_t known = 0;
        Fields(value, [&](const char* key, auto& field) {
            if (const std::optional<JsonValue> stored = json.Find(key)) {
                ++known;
                Read(*stored, field);
            }
        });
        // With `{"Health": 3, "Wavee": 2}` one key matches out of two fields, so `FirstUnknown`
        // finds "Wavee" and the record is refused.
        if (known < json.FieldCount()) json[FirstUnknown(json, value)].Fail("unknown field");
    }
}

}  // namespace

Saving Saving::FromJson(const std::string& text) {
    // Reading a text takes tens of times its length in memory.
    if (text.size() > LongestText)
        throw engine::AssetError(Key, "",
                                 fmt::format("is {} bytes long, more than any record that the game writes ({} bytes)",
                                             text.size(), LongestText));
    const JsonValue json = JsonValue::Parse(text, Key);
    Saving saving;
    Read(json, saving);
    // These two decide about the player's coins, also in a record that is not resumed.
    if (saving.GameVersion.empty()) json.Fail("names no GameVersion");
    // `CheckSaving` does not look at this field, so a negative balance has to be stopped here.
    if (saving.CoinsOfLevel < 0) json["CoinsOfLevel"].Fail("is negative");
    return saving;
}

// Members at zero and empty lists are written too; only an empty `Lock`, `Price` or `RewardSlot`
// is left out.
std::string Saving::ToJson() const {
    return Write(*this).dump();
}

}  // namespace game
