/*
 * Turns towers.json into a TowerTable, with one reader for each kind of tower. Each reader first
 * restricts the keys its row may hold, then checks every number as it reads it. Load parses the
 * file and passes it to Read, while Get keeps one loaded table in the World's state and returns a
 * reference to it.
 */
#include "content/templates/TowerTable.h"

#include "engine/scene/World.h"
#include "game/towers/Cannon.h"
#include "services/assets/JsonValue.h"

namespace content {
namespace {

/// Ranges are measured in three dimensions from a tower's foot, so a shorter one reaches no neighbouring cell.
float ReadRange(const JsonValue& value) {
    return value.Float(3, 40);
}

CannonStats ReadCannon(const JsonValue& row) {
    row.AllowOnly({"Range", "BulletSpeed", "Levels"});
    CannonStats stats;
    // Items is given the number of levels that Cannon has. Damage, Speed and Range grow together,
    // so one index serves all three, and the row's single range is repeated for every level.
    for (const JsonValue& level : row["Levels"].Items(Cannon::LevelCount)) {
        level.AllowOnly({"Damage", "ShotsPerSecond"});
        stats.Damage.push_back(level["Damage"].Positive());
        stats.Speed.push_back(level["ShotsPerSecond"].Positive());
        stats.Range.push_back(ReadRange(row["Range"]));
    }
    return stats;
}

TowerTable::MortarRow ReadMortar(const JsonValue& row) {
    row.AllowOnly({"MinRange", "MaxRange", "Cooldown", "MinFlightTime", "MaxFlightTime", "Damage", "BlastRadius",
                   "FireRadius", "FireDamage", "FireInterval", "FireDuration"});
    // Read first because it limits the minimum, which must stay at least 1 below it: a maximum of
    // 12 allows a minimum from 0 to 11.
    const float maxRange = ReadRange(row["MaxRange"]);
    return {.minRange = row["MinRange"].Float(0, maxRange - 1),
            .maxRange = maxRange,
            .cooldown = row["Cooldown"].Positive(),
            .minFlightTime = row["MinFlightTime"].Positive(),
            .maxFlightTime = row["MaxFlightTime"].Positive(),
            .damage = row["Damage"].Positive(),
            .blastRadius = row["BlastRadius"].Positive(),
            .fireRadius = row["FireRadius"].Positive(),
            .fireDamage = row["FireDamage"].Positive(),
            .fireInterval = row["FireInterval"].Positive(),
            .fireDuration = row["FireDuration"].Positive()};
}

TowerTable::TeslaRow ReadTesla(const JsonValue& row) {
    row.AllowOnly({"Range", "Cooldown", "Damage", "ChainCount", "ChainRange", "ChainDelay"});
    return {.range = ReadRange(row["Range"]),
            .cooldown = row["Cooldown"].Positive(),
            .damage = row["Damage"].Positive(),
            .chainRange = row["ChainRange"].Positive(),
            .chainDelay = row["ChainDelay"].Positive(),
            .chainCount = row["ChainCount"].Int(1, 100)};
}

}  // namespace

TowerTable TowerTable::Read(const JsonValue& file) {
    file.AllowOnly({"Cannon", "Mortar", "Tesla"});
    // BulletSpeed is a key of the cannon's row but a field of the table, so it is read here and
    // not in ReadCannon. The values follow the order of TowerTable's fields.
    return {ReadCannon(file["Cannon"]), file["Cannon"]["BulletSpeed"].Positive(), ReadMortar(file["Mortar"]),
            ReadTesla(file["Tesla"])};
}

TowerTable TowerTable::Load() {
    return Read(JsonValue::Load("towers.json"));
}

const TowerTable& TowerTable::Get() {
    // Load runs in the member's initializer, so the file is read when the World's state creates
    // this struct.
    struct Loaded {
        TowerTable table = Load();
    };
    return World::State<Loaded>().table;
}

}  // namespace content
