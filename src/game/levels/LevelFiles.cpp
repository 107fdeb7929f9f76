/*
 * Turns the level files into shared, constant records. `Parse` fills a record through nested
 * readers, one for each kind of JSON object, and `Load` then checks it against `LevelRules`. The
 * records live in one `Library`, whose constructor reads them in order, so that entry k is level k
 * + 1. `All` and `Replace` both work on that list.
 */
#include "game/levels/LevelFiles.h"

#include "engine/core/Assets.h"
#include "engine/scene/World.h"
#include "game/levels/LevelRules.h"
#include "services/assets/JsonValue.h"

namespace game::LevelFiles {
namespace {

template <class T>
void ReadList(const JsonValue& json, std::string_view key, std::vector<T>& list, T (*read)(const JsonValue&)) {
    // An absent key leaves the list as it was, while a present one replaces all of it.
    if (json.Has(key)) list = json[key].List(read);
}

EnemyTypeAndAmountInfo ReadEnemies(const JsonValue& json) {
    // The keys are listed because an omitted field is no error: a misspelt one would otherwise
    // just leave its default. The other readers do the same.
    json.AllowOnly({"Type", "Amount"});
    EnemyTypeAndAmountInfo enemies;
    json.Read("Type", enemies.Type);
    json.Read("Amount", enemies.Amount);
    return enemies;
}

EnemySpawnInfo ReadGroup(const JsonValue& json) {
    json.AllowOnly({"EnemyInfos", "SpawnRate", "DelayBeforeNext"});
    EnemySpawnInfo group;
    ReadList(json, "EnemyInfos", group.EnemyInfos, ReadEnemies);
    json.Read("SpawnRate", group.SpawnRate);
    json.Read("DelayBeforeNext", group.DelayBeforeNext);
    return group;
}

Entrances ReadEntrance(const JsonValue& json) {
    json.AllowOnly({"StartIndex", "SpawnInfos"});
    Entrances entrance;
    json.Read("StartIndex", entrance.StartIndex);
    ReadList(json, "SpawnInfos", entrance.SpawnInfos, ReadGroup);
    return entrance;
}

WaveInfo ReadWave(const JsonValue& json) {
    json.AllowOnly({"CoinsAmount", "entrances"});
    WaveInfo wave;
    json.Read("CoinsAmount", wave.CoinsAmount);
    ReadList(json, "entrances", wave.entrances, ReadEntrance);
    return wave;
}

EnemyCannonInfo ReadCannonLoad(const JsonValue& json) {
    json.AllowOnly({"EnemyType", "EnemyAmount"});
    EnemyCannonInfo load;
    json.Read("EnemyType", load.EnemyType);
    json.Read("EnemyAmount", load.EnemyAmount);
    return load;
}

CellInfo ReadCell(const JsonValue& json) {
    json.AllowOnly({"CellType", "amountGate", "pos", "enemyInfos"});
    CellInfo cell;
    json.Read("CellType", cell.CellType);
    json.Read("amountGate", cell.amountGate);
    json.Read("pos", cell.pos);
    ReadList(json, "enemyInfos", cell.enemyInfos, ReadCannonLoad);
    return cell;
}

FigureContainer ReadFigureSet(const JsonValue& json) {
    json.AllowOnly({"figuresType"});
    FigureContainer set;
    json.Read("figuresType", set.figuresType);
    return set;
}

std::shared_ptr<const LevelInfo> Load(int number) {
    const std::string name = NameOf(number);
    auto level = std::make_shared<const LevelInfo>(Parse(assets::Read(name), name));
    // Only the first fault is thrown, and it leaves the constructor of `Library` too, so one
    // unplayable level means no list at all.
    if (const auto faults = LevelRules::Faults(*level, name); !faults.empty()) throw faults.front();
    return level;
}

struct Library {
    Library() {
        // Fetched without asking whether it exists, so a missing first level is not taken for the
        // end of an empty list.
        levels.push_back(Load(1));
        // The first gap ends the list: with files 1, 2 and 4, level 4 is not loaded.
        for (int number = 2; assets::Exists(NameOf(number)); ++number) levels.push_back(Load(number));
    }

    std::vector<std::shared_ptr<const LevelInfo>> levels;
};

}  // namespace

std::string NameOf(int level) {
    return fmt::format("levels/{:03}.json", level);
}

LevelInfo Parse(std::string_view text, const std::string& name) {
    const JsonValue json = JsonValue::Parse(text, name);
    json.AllowOnly({"IsHardLevel", "IsBonusLevel", "WinCoinsAmount", "LoseCoinsAmount", "AimIndex", "GridSize",
                    "CellInfos", "Obstacles", "Figures", "FiguresPool", "WaveInfos", "StepByStepLesson"});
    LevelInfo level;
    json.Read("IsHardLevel", level.IsHardLevel);
    json.Read("IsBonusLevel", level.IsBonusLevel);
    json.Read("StepByStepLesson", level.StepByStepLesson);
    json.Read("WinCoinsAmount", level.WinCoinsAmount);
    json.Read("LoseCoinsAmount", level.LoseCoinsAmount);
    json.Read("AimIndex", level.AimIndex);
    json.Read("GridSize", level.GridSize);
    ReadList(json, "CellInfos", level.CellInfos, ReadCell);
    json.Read("Obstacles", level.Obstacles);
    ReadList(json, "Figures", level.Figures, ReadFigureSet);
    json.Read("FiguresPool", level.FiguresPool);
    ReadList(json, "WaveInfos", level.WaveInfos, ReadWave);
    // The squared length falls below the limit only if both sides are practically zero: (0, 0)
    // becomes (10, 10), but (0, 8) gives 64 and stays.
    if (glm::dot(level.GridSize, level.GridSize) < 1e-10f) level.GridSize = LevelInfo::DefaultGridSize;
    return level;
}

const std::vector<std::shared_ptr<const LevelInfo>>& All() {
    return World::State<Library>().levels;
}

void Replace(int level, LevelInfo record) {
    // Swaps the pointer rather than the record's contents, so whoever holds the old record keeps
    // it unchanged. A level outside the list throws.
    World::State<Library>().levels.at(level - 1) = std::make_shared<const LevelInfo>(std::move(record));
}

}  // namespace game::LevelFiles
