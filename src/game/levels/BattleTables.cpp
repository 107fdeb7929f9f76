/*
 * Loads the tables for enemies, traps and difficulty from JSON and checks them while reading, so
 * that a mistake is reported at load and not during play. Tables with a row for each enumeration
 * value go through `ForEachRow`; the traps have a fixed shape and are read field by field.
 * `AllowOnly` names the accepted fields at each level of the files.
 */
#include "game/levels/BattleTables.h"

#include "services/assets/JsonValue.h"

namespace game::BattleTables {
namespace {

/// Reads a file that has one field for each value of an enumeration.
template <class Enum, class Read>
void ForEachRow(const std::string& file, Read read) {
    const JsonValue table = JsonValue::Load(file);
    // The names must stand in order of value, because the index is cast to the enumeration below.
    const auto names = NamesOf(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) read(static_cast<Enum>(i), table[names[i]]);
    // The known names have been looked up by now, so a differing count reveals a leftover row:
    // four names against five keys means one key that nobody read.
    if (table.Keys().size() != names.size()) table.Fail("has a row with an unknown name");
}

std::vector<AdditionalReduceDifficultyStats> ReadDecreases(const JsonValue& list) {
    auto rows = list.List([](const JsonValue& row) {
        // Attempts are read as a whole number and only then stored as a float, so the file is held
        // to whole attempts.
        row.AllowOnly({"MinNumOfAttempts", "EnemyCountDecreases"});
        return AdditionalReduceDifficultyStats{static_cast<float>(row["MinNumOfAttempts"].Int(0, 1000)),
                                               row["EnemyCountDecreases"].Float(0, 100)};
    });
    // An empty list is refused here, so whoever uses the rows can count on a first one.
    if (rows.empty()) list.Fail("expected at least one row");
    return rows;
}

}  // namespace

std::map<EnemyType, EnemyData> LoadEnemies() {
    std::map<EnemyType, EnemyData> enemies;
    ForEachRow<EnemyType>("enemies.json", [&](EnemyType type, const JsonValue& row) {
        row.AllowOnly({"Health", "Speed", "Damage", "CoinOnKill"});
        const EnemyData enemy{row["Health"].As<int>(), row["Speed"].As<float>(), row["Damage"].As<int>(),
                              row["CoinOnKill"].As<int>()};
        // Checks the finished enemy as a whole, then fails on the field at fault, so that the
        // error points at that field and not at the row.
        if (const auto fault = FaultOf(enemy)) row[fault->field].Fail(fault->reason);
        enemies[type] = enemy;
    });
    return enemies;
}

TrapStats LoadTraps() {
    const JsonValue table = JsonValue::Load("traps.json");
    table.AllowOnly({"Mine", "Spike", "EnemyCannon"});
    const JsonValue mine = table["Mine"];
    const JsonValue spike = table["Spike"];
    const JsonValue cannon = table["EnemyCannon"];
    mine.AllowOnly({"range", "damage"});
    spike.AllowOnly({"spikeUpTime", "spikeDownTime", "speed"});
    cannon.AllowOnly({"range", "firerate"});
    // The file's `firerate` becomes `cannonInterval`, a time in game seconds and not a number of
    // shots.
    return {.mineRange = mine["range"].Positive(),
            .mineDamage = mine["damage"].Positive(),
            .spikeUpTime = spike["spikeUpTime"].Positive(),
            .spikeDownTime = spike["spikeDownTime"].Positive(),
            .spikeSpeed = spike["speed"].Positive(),
            .cannonRange = cannon["range"].Positive(),
            .cannonInterval = cannon["firerate"].Positive()};
}

DifficultyTables LoadDifficulty() {
    DifficultyTables tables;
    ForEachRow<DifficultyType>("difficulty.json", [&](DifficultyType type, const JsonValue& row) {
        row.AllowOnly({"WaveIncrement", "TotalCap", "BeforeLevel30", "AfterLevel30"});
        // Both lists grow together, so the same position in each belongs to the same type.
        tables.increases.push_back({type, row["WaveIncrement"].Float(0, 1), row["TotalCap"].Positive()});
        tables.decreases.push_back({type, ReadDecreases(row["BeforeLevel30"]), ReadDecreases(row["AfterLevel30"])});
    });
    return tables;
}

}  // namespace game::BattleTables
