#include "playtest/Stage.h"

#include <fstream>

#include "engine/core/Assets.h"
#include "game/board/Utils.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/LevelFiles.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"
#include "game/ui/ChooseCannonPanelUI.h"

namespace playtest {

using namespace game;

StagedAssets::StagedAssets(std::string_view levelJson, const std::filesystem::path& original) {
    assets::SetFolder(original);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(assets::Folder()))) {
        const std::filesystem::path name = entry.path().filename();
        if (name != "levels") std::filesystem::create_symlink(entry.path(), Path() / name);
    }
    std::filesystem::create_directory(Path() / "levels");
    for (int level = 1; level <= Level; ++level) std::ofstream(Path() / LevelFiles::NameOf(level)) << levelJson;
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
