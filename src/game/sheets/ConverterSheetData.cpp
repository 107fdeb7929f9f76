#include "game/sheets/ConverterSheetData.h"

#include <numeric>

#include "game/levels/EnemySpawner.h"
#include "game/levels/LevelRules.h"
#include "game/towers/Cannon.h"

namespace game {
namespace {

void RequirePlayable(LevelInfo level, const std::string& range) {
    // The game copes with these, and the layout has no place for them.
    level.FiguresPool = {FigurePrefabType::Figure1};
    for (CellInfo& cell : level.CellInfos) cell.amountGate = -1;
    if (level.GridSize == Vec2(0)) level.GridSize = LevelInfo::DefaultGridSize;
    const std::vector<AssetError> faults = LevelRules::Faults(level, range);
    if (!faults.empty()) throw faults.front();
}

}  // namespace

void ConverterSheetData::OnEnable() {
    Instance = this;
    services::Shared::ConverterSheetData::Instance = this;
    GoogleSheetRemoteConfig::OnSync.Remove(this, &ConverterSheetData::HandleOnSync);
    GoogleSheetRemoteConfig::OnSync.Add(this, &ConverterSheetData::HandleOnSync);
}

void ConverterSheetData::OnDisable() {
    GoogleSheetRemoteConfig::OnSync.Remove(this, &ConverterSheetData::HandleOnSync);
}

void ConverterSheetData::Attach(EnemySpawner& spawner) {
    _levelsInfo._LevelManager = _enemyInfo._EnemySpawner = spawner;
    HandOverLevels();
    if (!_importedEnemies.empty()) spawner.SetEnemyStats(_importedEnemies);
}

void ConverterSheetData::ApplyTo(Cannon& cannon) const {
    if (_importedCannon) cannon.SetStats(*_importedCannon);
}

void ConverterSheetData::HandleOnSync() {
    Fetch(_sheetInfo.sheetRange, [this](const Sheet& sheet) {
        _sheetVersion = sheet.at(1).at(0).value_or("");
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
    const auto pending = std::make_shared<std::size_t>(numbers.size());
    for (const int number : numbers) {
        if (number < 1 || number > std::ssize(_levelsInfo.sheetRange)) {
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
    for (const auto& [index, sheet] : _levelSheetDataMap) sheets.push_back(sheet);
    return sheets;
}

void ConverterSheetData::TakeLevels() {
    const std::vector<LevelInfo> levels = ConvertToLevelData(GetSortedLevelData());
    std::map<int, EnemySpawner::Record> imported;
    for (const auto& [index, sheet] : _levelSheetDataMap) {
        const LevelInfo& level = levels.at(imported.size());
        RequirePlayable(level, _levelsInfo.sheetRange.at(index));
        if (!_syncAllSheet && index >= _levelsInfo._LevelManager->LevelsCount()) {
            throw std::out_of_range(fmt::format("There is no level {} to replace", index + 1));
        }
        imported[index] = std::make_shared<const LevelInfo>(level);
    }
    _importedLevels = std::move(imported);
    HandOverLevels();
    OnInitializationComplete();
}

void ConverterSheetData::HandOverLevels() const {
    const Ref<EnemySpawner> spawner = _levelsInfo._LevelManager;
    if (!spawner || _importedLevels.empty()) return;
    if (!_syncAllSheet) return spawner->SetSpecificLevel(_importedLevels);
    std::vector<EnemySpawner::Record> records;
    for (const auto& [index, record] : _importedLevels) records.push_back(record);
    spawner->SetLevel(std::move(records));
}

void ConverterSheetData::TakeEnemyStats(const Sheet& sheet) {
    std::map<EnemyType, EnemyData> enemies = ConvertEnemyStats(sheet);
    // One that stands still, or is dead from the start and so cannot be hurt, could keep its wave from ending.
    const auto isSound = [](const auto& kind) { return kind.second.Health > 0 && kind.second.Speed > 0; };
    if (enemies.size() != NamesOf(EnemyType{}).size() || !std::ranges::all_of(enemies, isSound)) {
        throw std::runtime_error(_enemyInfo.sheetRange + ": every enemy type needs a health and a speed above 0");
    }
    _importedEnemies = std::move(enemies);
    if (_enemyInfo._EnemySpawner) _enemyInfo._EnemySpawner->SetEnemyStats(_importedEnemies);
    OnInitializationComplete();
}

void ConverterSheetData::TakeCannonStats(const Sheet& sheet) {
    CannonStats stats = ConvertCannonStats(sheet);
    constexpr float MostShotsPerSecond = 100;
    if (std::ssize(stats.Damage) < Cannon::LevelCount || std::ranges::max(stats.Speed) > MostShotsPerSecond) {
        throw std::runtime_error(_cannonInfo._cannonSheetRange + ": needs four cannon levels, of speeds up to 100");
    }
    _importedCannon = std::move(stats);
    OnInitializationComplete();
}

void ConverterSheetData::OnInitializationComplete() {
    constexpr int VersionAndLevels = 2;
    if (++_completedCount == (_syncAllSheet ? _initializationCount : VersionAndLevels)) {
        log::Message("Sync completed successfully.");
    }
}

}  // namespace game
