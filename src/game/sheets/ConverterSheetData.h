#pragma once

#include <map>

#include "game/enemies/EnemyData.h"
#include "game/levels/LevelInfo.h"
#include "game/sheets/SheetCells.h"
#include "game/towers/CannonStats.h"
#include "services/sheets/GoogleSheetRemoteConfig.h"

namespace game {

class Cannon;
class EnemySpawner;

/// Answers a sync by fetching the designers' sheets and turning them into levels and statistics; docs/sheets.md has
/// the layouts. A level is only picked when its scene loads, so the converter outlives scenes and hands what it has
/// imported to each new one. A sheet that the game could not play is logged, and changes nothing.
class ConverterSheetData : public services::Shared::ConverterSheetData {
public:
    struct SheetInfo {
        std::string sheetRange;
    };
    struct LevelSheetInfo {
        std::vector<std::string> sheetRange;  ///< Entry 0 is level 1.
        Ref<EnemySpawner> _LevelManager;
    };
    struct EnemiesInfo {
        std::string sheetRange;
        Ref<EnemySpawner> _EnemySpawner;
    };
    struct CannonInfo {
        std::string _cannonSheetRange;
    };

    static inline Ref<ConverterSheetData> Instance;

    SheetInfo _sheetInfo;
    LevelSheetInfo _levelsInfo;
    EnemiesInfo _enemyInfo;
    CannonInfo _cannonInfo;
    bool _syncAllSheet = true;  ///< Otherwise only the levels below, and no statistics.
    std::vector<int> _syncLevelNumbers;
    int _initializationCount = 4;  ///< Completions in a full sync.

    /// Gives a new scene's spawner what has been imported, and sends it what is imported from now on.
    void Attach(EnemySpawner& spawner);
    /// For every cannon that is built.
    void ApplyTo(Cannon& cannon) const;
    const std::string& SheetVersion() const { return _sheetVersion; }

    void HandleOnSync();
    void OnInitializationComplete();
    std::vector<Sheet> GetSortedLevelData() const;

    // The layouts (ConverterSheetDataLayouts.cpp). A cell that is missing or does not parse reads as 0.

    /// Throws `std::runtime_error` for a sheet that lacks a marker or opens a group outside a wave and an entrance.
    static std::vector<LevelInfo> ConvertToLevelData(const std::vector<Sheet>& sheets);
    /// One sheet, noting in `cells` where its values were read.
    static LevelInfo ConvertLevel(const Sheet& sheet, FieldCells& cells);
    static std::map<EnemyType, EnemyData> ConvertEnemyStats(const Sheet& sheet);
    static std::map<EnemyType, EnemyData> ConvertEnemyStats(const Sheet& sheet, FieldCells& cells);
    static CannonStats ConvertCannonStats(const Sheet& sheet);
    static int GetIntFromRow(const SheetRow& row, std::size_t column);
    static float GetFloatFromRow(const SheetRow& row, std::size_t column);
    /// Written "3|4".
    static Vec2i GetPairFromRow(const SheetRow& row, std::size_t column);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fetch(const std::string& range, std::function<void(const Sheet&)> take);
    void FetchLevels(const std::vector<int>& numbers);
    void TakeLevels();
    void TakeEnemyStats(const Sheet& sheet);
    void TakeCannonStats(const Sheet& sheet);
    void HandOverLevels() const;

    std::string _sheetVersion;
    std::map<int, Sheet> _levelSheetDataMap;  ///< By level number - 1.
    std::map<int, std::shared_ptr<const LevelInfo>> _importedLevels;
    std::map<EnemyType, EnemyData> _importedEnemies;
    std::optional<CannonStats> _importedCannon;
};

}  // namespace game
