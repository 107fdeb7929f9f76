/*
 * Requests the sheet ranges of a sync, checks what comes back and passes accepted levels and
 * statistics on to the game. The methods that take a sheet convert it, throw if it breaks a rule,
 * and only then replace the stored import, so a refused sheet leaves the earlier one in force.
 * Levels and enemy statistics go to an attached spawner on arrival and to a later one through
 * `Attach`, while cannons get theirs through `ApplyTo`. The levels of a sync are taken together
 * once the last has arrived, and `OnInitializationComplete` counts the finished parts.
 */
#include "game/sheets/ConverterSheetData.h"

#include <numeric>

#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelRules.h"
#include "game/towers/Cannon.h"

namespace game {
namespace {

/// A refusal names the cell of the field at fault, where the field was read from one.
void RequirePlayable(LevelInfo level, const std::string& range, const FieldCells& cells) {
    // The game copes with these, and the layout has no place for them.
    level.FiguresPool = {FigurePrefabType::Figure1};
    // `level` is a copy, so the values filled in here do not reach the level that `TakeLevels`
    // stores.
    for (CellInfo& cell : level.CellInfos) cell.amountGate = -1;
    if (level.GridSize == Vec2(0)) level.GridSize = LevelInfo::DefaultGridSize;
    const std::vector<AssetError> faults = LevelRules::Faults(level, range);
    if (faults.empty()) return;
    const AssetError& fault = faults.front();
    throw AssetError(fault.file, WithCell(fault.field, cells, range), fault.reason);
}

LevelInfo ConvertLevelSheet(const Sheet& sheet, const std::string& range, FieldCells& cells) {
    try {
        return ConverterSheetData::ConvertLevel(sheet, cells);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", range, error.what()));
    }
}

void WarnOfGates(const LevelInfo& level, const std::string& range) {
    for (const CellInfo& cell : level.CellInfos) {
        if (cell.CellType != CellType::Gate) continue;
        log::Warning("{}: the gate on {}|{} gets no amount, since a sheet has no place for one", range, cell.pos.x,
                     cell.pos.y);
    }
}

void Require(bool holds, const std::string& range, const std::string& fault) {
    if (!holds) throw std::runtime_error(fmt::format("{}: {}", range, fault));
}

void RequireSound(const std::map<EnemyType, EnemyData>& enemies, const std::string& range, const FieldCells& cells) {
    // The index of a name is used as the enum value, so `EnemyType` must run from 0 without gaps,
    // in the order of its names.
    const auto names = NamesOf(EnemyType{});
    for (std::size_t type = 0; type < names.size(); ++type) {
        const auto row = enemies.find(static_cast<EnemyType>(type));
        // Has to come before `row->second`, as `row` is the end iterator for a type without a row.
        Require(row != enemies.end(), range, fmt::format("{} has no row", names[type]));
        const EnemyData& enemy = row->second;
        // Where the first field at fault came from, as the designer must look there.
        const auto cellOf = [&](const char* field) {
            // Keeps just what `WithCell` adds behind the name, which relies on its result starting
            // with that name.
            const std::string name = fmt::format("{} {}", names[type], field);
            const std::string named = WithCell(name, cells, range);
            return named.substr(name.size());
        };
        // One that stands still, or is dead from the start and so cannot be hurt, could keep its wave from ending.
        Require(enemy.Health > 0 && enemy.Speed > 0, range,
                fmt::format("{} needs a health and a speed above 0{}", names[type],
                            cellOf(enemy.Health > 0 ? "Speed" : "Health")));
        Require(enemy.Damage >= 0 && enemy.CoinOnKill >= 0, range,
                fmt::format("{} has negative damage or coins{}", names[type],
                            cellOf(enemy.Damage >= 0 ? "CoinOnKill" : "Damage")));
        // The rest of the bounds of enemies.json. The field is the column of that heading, in the type's row.
        if (const auto fault = FaultOf(enemy)) {
            const std::string field = WithCell(fmt::format("{} {}", names[type], fault->field), cells, range);
            Require(false, range, fmt::format("{}: {}", field, fault->reason));
        }
    }
}

void RequireSound(const CannonStats& stats, const std::string& range) {
    constexpr float MostShotsPerSecond = 100;
    for (int i = 0; i < Cannon::LevelCount; ++i) {
        // The length of `Damage` stands for the number of rows, so `Range` and `Speed` must be as
        // long. The test has to come before the lists are indexed.
        Require(i < std::ssize(stats.Damage), range, fmt::format("level {} has no row", i + 1));
        // A cell that does not parse reads as 0.
        Require(std::min({stats.Damage[i], stats.Range[i], stats.Speed[i]}) > 0 && stats.Speed[i] <= MostShotsPerSecond,
                range, fmt::format("level {} needs three numbers above 0, the speed at most 100", i + 1));
    }
}

}  // namespace

void ConverterSheetData::OnEnable() {
    Instance = this;
    services::Shared::ConverterSheetData::Instance = this;
    // Removed before it is added, so that enabling twice does not leave two handlers that would
    // each fetch everything.
    GoogleSheetRemoteConfig::OnSync.Remove(this, &ConverterSheetData::HandleOnSync);
    GoogleSheetRemoteConfig::OnSync.Add(this, &ConverterSheetData::HandleOnSync);
}

void ConverterSheetData::OnDisable() {
    GoogleSheetRemoteConfig::OnSync.Remove(this, &ConverterSheetData::HandleOnSync);
}

void ConverterSheetData::Attach(EnemySpawner& spawner) {
    // Set first, because `HandOverLevels` reads `_LevelManager`. Where nothing has been imported,
    // the spawner keeps what it has.
    _levelsInfo._LevelManager = _enemyInfo._EnemySpawner = spawner;
    HandOverLevels();
    if (!_importedEnemies.empty()) spawner.SetEnemyStats(_importedEnemies);
}

void ConverterSheetData::ApplyTo(Cannon& cannon) const {
    if (_importedCannon) cannon.SetStats(*_importedCannon);
}

void ConverterSheetData::HandleOnSync() {
    Fetch(_sheetInfo.sheetRange, [this](const Sheet& sheet) {
        Require(sheet.size() > 1 && !sheet[1].empty(), _sheetInfo.sheetRange, "the version belongs in the second row");
        // An empty cell gives an empty version and still counts as a completion.
        _sheetVersion = sheet[1][0].value_or("");
        OnInitializationComplete();
    });
    if (!_syncAllSheet) return FetchLevels(_syncLevelNumbers);

    std::vector<int> everyLevel(_levelsInfo.sheetRange.size());
    std::iota(everyLevel.begin(), everyLevel.end(), 1);
    FetchLevels(everyLevel);
    Fetch(_enemyInfo.sheetRange, [this](const Sheet& sheet) { TakeEnemyStats(sheet); });
    Fetch(_cannonInfo._cannonSheetRange, [this](const Sheet& sheet) { TakeCannonStats(sheet); });
}

void ConverterSheetData::Fetch(const std::string& range, std::function<void(const Sheet&)> take) {
    GoogleSheetRemoteConfig::Instance->LoadSheetData(range, this, std::move(take));
}

void ConverterSheetData::FetchLevels(const std::vector<int>& numbers) {
    _levelSheetDataMap.clear();
    // Shared by the callbacks of this call, and set to the full count before the first request, so
    // that an early answer cannot bring it to 0. If one sheet never arrives, none of the levels is
    // taken.
    const auto pending = std::make_shared<std::size_t>(numbers.size());
    for (const int number : numbers) {
        if (number < 1 || number > std::ssize(_levelsInfo.sheetRange)) {
            // Requests already made go on, but the count can no longer reach 0: with the numbers 1
            // and 99 and ten ranges, level 1 arrives, one stays pending and no level is replaced.
            return log::Error("There is no sheet range for level {}", number);
        }
        Fetch(_levelsInfo.sheetRange[number - 1], [this, number, pending](const Sheet& sheet) {
            _levelSheetDataMap[number - 1] = sheet;
            if (--*pending == 0) TakeLevels();
        });
    }
}

std::vector<Sheet> ConverterSheetData::GetSortedLevelData() const {
    std::vector<Sheet> sheets;
    // The map is ordered by index, so the sheets come out by level and not by arrival.
    for (const auto& [index, sheet] : _levelSheetDataMap) sheets.push_back(sheet);
    return sheets;
}

void ConverterSheetData::TakeLevels() {
    // Collected apart from `_importedLevels`, so that one sheet that throws keeps the whole batch
    // from replacing anything.
    std::map<int, EnemySpawner::Record> imported;
    for (const auto& [index, sheet] : _levelSheetDataMap) {
        const std::string& range = _levelsInfo.sheetRange.at(index);
        FieldCells cells;
        const LevelInfo level = ConvertLevelSheet(sheet, range, cells);
        RequirePlayable(level, range, cells);
        // A partial sync replaces entries of the spawner's list, so the index must exist there. A
        // full one sets the whole list and may change its length.
        Require(_syncAllSheet || index < _levelsInfo._LevelManager->LevelsCount(), range,
                fmt::format("there is no level {} to replace", index + 1));
        WarnOfGates(level, range);
        imported[index] = std::make_shared<const LevelInfo>(level);
    }
    _importedLevels = std::move(imported);
    HandOverLevels();
    OnInitializationComplete();
}

void ConverterSheetData::HandOverLevels() const {
    const Ref<EnemySpawner> spawner = _levelsInfo._LevelManager;
    // Both `Attach` and `TakeLevels` call this, so it does not matter whether the spawner or the
    // levels come first.
    if (!spawner || _importedLevels.empty()) return;
    if (!_syncAllSheet) return spawner->SetSpecificLevel(_importedLevels);
    // The list drops the indices, and a record's place becomes its level. That holds because a
    // full sync takes every level from 1 on, without gaps.
    std::vector<EnemySpawner::Record> records;
    for (const auto& [index, record] : _importedLevels) records.push_back(record);
    spawner->SetLevel(std::move(records));
}

void ConverterSheetData::TakeEnemyStats(const Sheet& sheet) {
    FieldCells cells;
    std::map<EnemyType, EnemyData> enemies = ConvertEnemyStats(sheet, cells);
    RequireSound(enemies, _enemyInfo.sheetRange, cells);
    _importedEnemies = std::move(enemies);
    if (_enemyInfo._EnemySpawner) _enemyInfo._EnemySpawner->SetEnemyStats(_importedEnemies);
    OnInitializationComplete();
}

void ConverterSheetData::TakeCannonStats(const Sheet& sheet) {
    CannonStats stats = ConvertCannonStats(sheet);
    RequireSound(stats, _cannonInfo._cannonSheetRange);
    // Stored for `ApplyTo`; no cannon is updated here.
    _importedCannon = std::move(stats);
    OnInitializationComplete();
}

void ConverterSheetData::OnInitializationComplete() {
    constexpr int VersionAndLevels = 2;
    // The levels make one completion however many there are, so a full sync has four: version,
    // levels, enemies and cannon. A refused sheet throws before it is counted, which keeps the
    // success message from being logged.
    if (++_completedCount == (_syncAllSheet ? _initializationCount : VersionAndLevels)) {
        log::Message("Sync completed successfully.");
    }
}

}  // namespace game
