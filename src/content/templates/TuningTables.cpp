/*
 * Pairs each tuning file with its loader in one shared list and can run the whole list, so a check
 * at start and other callers cover the same entries.
 */
#include "content/templates/TuningTables.h"

#include "content/templates/FigureKinds.h"
#include "content/templates/ServiceSettings.h"
#include "content/templates/TableTuning.h"
#include "content/templates/TowerTable.h"
#include "game/analytics/PathInfoHolder.h"
#include "game/levels/BattleTables.h"

namespace content {

const std::map<std::string, void (*)()>& TuningTables() {
    // Built on the first call and reused after that; making it reads no file, as the loaders run
    // when called.
    static const std::map<std::string, void (*)()> tables{
        {"difficulty.json", [] { BattleTables::LoadDifficulty(); }},
        {"enemies.json", [] { BattleTables::LoadEnemies(); }},
        {"figures.json", [] { LoadFigureKinds(); }},
        {"path_references.json", [] { PathInfoHolder::Load(); }},
        {"services.json", [] { ServiceSettings::Load(); }},
        {"table.json", [] { TableTuning::Load(); }},
        {"towers.json", [] { TowerTable::Load(); }},
        {"traps.json", [] { BattleTables::LoadTraps(); }},
    };
    return tables;
}

void CheckTuningTables() {
    // The map runs in order of file name, so a fault in enemies.json ends the loop before
    // towers.json is loaded.
    for (const auto& [file, load] : TuningTables()) load();
}

}  // namespace content
