/*
 * Converts gameplay records to JSON, and two of them back. Field lists are written once as
 * visitors, and a writer or a reader is passed in to choose the direction, so the keys cannot
 * drift apart between the two. The optional field is handled separately, because its absence is
 * written as null.
 */
#include "game/analytics/GameplayData.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

/// Calls `visit(key, field)` for each field that both records have, except the optional one.
void VisitShared(auto& data, auto visit) {
    // `data` may be const or not, so this list serves writing and reading; a field added here
    // takes part in both.
    visit("purchased_blocks", data.purchased_blocks);
    visit("path_length", data.path_length);
    visit("path_ratio", data.path_ratio);
    visit("damage_amount", data.damage_amount);
    visit("damage_ratio", data.damage_ratio);
    visit("path_reached", data.path_reached);
    visit("revive_count", data.revive_count);
    visit("rv_blocks", data.rv_blocks);
    visit("current_Health", data.current_Health);
    visit("mechanic", data.mechanic);
    visit("AverageUsedBlocks", data.AverageUsedBlocks);
}

// These fields sit beside the shared ones in the same object, not in a nested one.
void VisitStep(auto& data, auto visit) {
    visit("mechanic_used", data.mechanic_used);
    visit("difficulty_ratio", data.difficulty_ratio);
    visit("win_streak", data.win_streak);
}

auto WriterTo(Json& json) {
    // The first key turns a null value into an object.
    return [&json](const char* key, const auto& field) { json[key] = field; };
}

auto ReaderOf(const Json& json) {
    // The field's present value is the fallback, so a missing key leaves it unchanged; a value of
    // an unfitting type throws.
    return [&json](const char* key, auto& field) { field = json.value(key, field); };
}

void WriteShared(Json& json, const IGameplayData& data) {
    VisitShared(data, WriterTo(json));
    // The key is written even without a value, as null.
    json["perfect_maze"] = data.perfect_maze ? Json(*data.perfect_maze) : Json();
}

void ReadShared(const Json& json, IGameplayData& data) {
    VisitShared(data, ReaderOf(json));
    const Json perfect = json.value("perfect_maze", Json());
    // Null and a missing key are treated alike: the record keeps what it had.
    if (!perfect.is_null()) data.perfect_maze = perfect.get<bool>();
}

}  // namespace

void to_json(Json& json, const GameplayData& data) {
    WriteShared(json, data);
}

void to_json(Json& json, const StepGameplayData& data) {
    WriteShared(json, data);
    VisitStep(data, WriterTo(json));
}

void to_json(Json& json, const StartGameplayData& data) {
    // Written by hand, as this record sends just two of the shared keys.
    json = {{"mechanic", data.mechanic}, {"AverageUsedBlocks", data.AverageUsedBlocks}};
}

void to_json(Json& json, const MissionData& data) {
    json = {{"step_count", data.step_count}, {"step_name", data.step_name}};
}

void to_json(Json& json, const EconomyData& data) {
    json = {{"coin_balance", data.coin_balance}, {"coin_spent", data.coin_spent}};
}

void from_json(const Json& json, GameplayData& data) {
    ReadShared(json, data);
}

void from_json(const Json& json, StepGameplayData& data) {
    ReadShared(json, data);
    VisitStep(data, ReaderOf(json));
}

}  // namespace game
