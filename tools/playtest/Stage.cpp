#include "playtest/Stage.h"

#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/LevelFiles.h"
#include "game/paths/MyPath.h"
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
    const Ref<Figure> figure = TableController::Instance->_figurePrefabList.at(id - 1).Instantiate();
    const Vec3 point = Utils::PathToWorldPoint(startCell);
    figure->PlaceOnGrid(point, point);
    figure->PlaceToGridForLoading(startCell);
    while (figure->LEVEL < level) figure->LevelUp();
    if (level == Figure::MaxLevel) {
        ChooseCannonPanelUI& choice = *ChooseCannonPanelUI::Instance;
        tower == AttackModuleType::Tesla ? choice.SpawnZapTower() : choice.SpawnMortar();
    }
    MyPath::TryCreatePath(true);
    figure->FireOnGrid();
    EventsManager::FireOnAddFigureToGrid();
    return figure;
}

}  // namespace playtest
