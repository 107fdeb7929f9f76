/*
 * Builds battles directly through the game's own singletons instead of playing up to them.
 * StartStaged swaps a level record in as the session starts and steps until that level is in play.
 * StandFigure needs such a running level, as it reaches for the table, the path and the choice
 * panel. CrowdedRecord touches no session and only fills in a struct.
 */
#include "playtest/Stage.h"

#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/LevelFiles.h"
#include "game/paths/MyPath.h"
#include "game/save/Saving.h"
#include "game/table/TableController.h"
#include "game/ui/ChooseCannonPanelUI.h"
#include "playtest/GameState.h"
#include "playtest/Session.h"

namespace playtest {

using namespace game;

void StartStaged(Session& session, std::string_view levelJson) {
    session.Set("Level", StagedLevel);
    session.Start([&] { LevelFiles::Replace(StagedLevel, LevelFiles::Parse(levelJson, "the staged level")); });
    if (!session.Until(IsInLevel)) throw std::runtime_error("The staged level did not start");
}

Ref<Figure> StandFigure(int id, Vec2i startCell, int level, AttackModuleType tower) {
    // IDs count from 1 and the prefab list from 0, so ID 3 is the prefab at index 2.
    const Ref<Figure> figure = TableController::Instance->_figurePrefabList.at(id - 1).Instantiate();
    const Vec3 point = Utils::PathToWorldPoint(startCell);
    figure->PlaceOnGrid(point, point);
    figure->PlaceToGridForLoading(startCell);
    while (figure->LEVEL < level) figure->LevelUp();
    // Below the top level `tower` is ignored; at it, any type but Tesla leads to the mortar.
    if (level == Figure::MaxLevel) {
        ChooseCannonPanelUI& choice = *ChooseCannonPanelUI::Instance;
        tower == AttackModuleType::Tesla ? choice.SpawnZapTower() : choice.SpawnMortar();
    }
    // The path comes after the figure has its cells, and both events after the path, so that
    // listeners find the two done.
    MyPath::TryCreatePath(true);
    figure->FireOnGrid();
    EventsManager::FireOnAddFigureToGrid();
    return figure;
}

Saving CrowdedRecord(int figures) {
    Saving saving(2, 200);
    saving.Level = StagedLevel;
    saving.Health = 7;
    saving.GameVersion = "1.0.0";
    saving.Difficulty = 1.1f;
    saving.UsedCosts = saving.CurrentCosts = {20, 40};
    for (int i = 0; i < figures; ++i) {
        // Figure 13 stands at x 2 and z -32.5, with start point {2, 14}, ID 14 and rotation 90. As
        // 12 and 14 first meet at 84, places repeat from figure 84 on.
        const Vec3 place(i % 12 * 2.0f, 0, i % 14 * -2.5f);
        saving.Figures.push_back({.ID = 1 + i % 19,
                                  .StartPoint = {1 + i % 12, 1 + i % 14},
                                  .Rotation = i % 4 * 90,
                                  .Level = 1 + i % Figure::MaxLevel,
                                  .Position = place,
                                  .GridPosition = place + Vec3(0, 0.5f, 0),
                                  .AttackModuleBrickID = i % 2,
                                  .AttackModuleType = static_cast<AttackModuleType>(i % 3),
                                  .AdditionalCannons = std::vector(i % 3, CanonData{i % 2, 2})});
    }
    saving.TableFigures = {{.ID = 3, .Level = 1, .Lock = TableLock{.Price = 40}},
                           {.ID = 5, .Level = 2, .Lock = TableLock{.Type = TableLock::Kind::Video}}};
    saving.RemovedObstacles = {{2, 3}};
    return saving;
}

}  // namespace playtest
