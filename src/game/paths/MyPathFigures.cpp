/*
 * Keeps the register of figures and answers questions about them: whether an area can take a
 * figure, what it would merge with, and which brick gets the next cannon. Registering a figure
 * refreshes the bricks and searches the routes again; unregistering refreshes the bricks but does
 * not start that search itself. The list of figures is separate from the brick register and has
 * its own removal call. Choosing a cannon brick narrows the figures by level, then by cannon
 * count, and leaves the rest to chance.
 */
#include "engine/math/Random.h"
#include "game/figures/BrickFigure.h"
#include "game/figures/Figure.h"
#include "game/flow/EventsManager.h"
#include "game/levels/EnemySpawner.h"
#include "game/levels/GatesList.h"
#include "game/paths/MyPath.h"
#include "game/table/TableController.h"

namespace game {
namespace {

/// Above it a figure neither merges nor takes another cannon.
constexpr int LastCannonLevel = 4;
constexpr int MostCannonsConsidered = 6;

int CountOf(const auto& list) {
    return static_cast<int>(list.size());
}

/// Of the figures with a brick to spare, those with the fewest cannons.
std::vector<Ref<Figure>> LeastArmed(const std::vector<Ref<Figure>>& figures) {
    std::vector<Ref<Figure>> found;
    // Tries rising cannon counts and stops at the first that yields a figure. Say figures have 1
    // cannon on 1 brick, 2 on 3 and 3 on 4: count 1 finds nothing, as 1 brick is not more than 1,
    // so the second figure is returned alone. Figures without a cannon are not considered.
    for (int cannons = 1; cannons <= MostCannonsConsidered && found.empty(); ++cannons) {
        for (const Ref<Figure>& figure : figures) {
            if (figure->CannonsCount() == cannons && CountOf(figure->bricks) > cannons) found.push_back(figure);
        }
    }
    return found;
}

MyPath::NewCannonPoint PickFreeBrick(std::vector<Ref<Figure>> candidates) {
    while (!candidates.empty()) {
        const auto figure = candidates.begin() + Random::Game().Range(0, CountOf(candidates));
        std::vector<Ref<BrickFigure>> bricks = (*figure)->bricks;
        std::erase_if(bricks, [](const Ref<BrickFigure>& brick) { return brick->hasCannon; });
        if (!bricks.empty()) {
            // Counts among the bricks without a cannon, not in the figure's own list. With cannons
            // on bricks 0 and 2 of four, index 1 means brick 3.
            const int index = Random::Game().Range(0, CountOf(bricks));
            return {*figure, bricks[index], index};
        }
        // Dropping the full figure shrinks the list on each failed pass, which is what ends the
        // loop.
        candidates.erase(figure);
    }
    return {};
}

}  // namespace

void MyPath::AddBrickToList(Ref<Object> figureObject, FigureAreaInfo info) {
    // Clears an earlier entry of the same object, so an object is registered at most once.
    RemoveBrickFromList(figureObject);
    _listOfBrics.push_back({figureObject, info});
    EventsManager::FireOnFigureChangeOnGrid();
    RecalculateBrics(EnemySpawner::GetStartIndexes(), true);
    TryCreatePath(true);
    _figures.push_back(info.Figure);
}

void MyPath::RemoveBrickFromList(Ref<Object> figureObject) {
    std::erase_if(_listOfBrics, [&](const Registration& entry) { return entry.object == figureObject; });
    EventsManager::FireOnFigureChangeOnGrid();
    RecalculateBrics(EnemySpawner::GetStartIndexes(), true);
}

void MyPath::RemoveFigureFromList(Ref<Figure> figure) {
    const auto found = std::find(_figures.begin(), _figures.end(), figure);
    if (found != _figures.end()) _figures.erase(found);
}

bool MyPath::IsBrickInList(Ref<Object> figureObject) {
    return std::ranges::any_of(_listOfBrics, [&](const Registration& entry) { return entry.object == figureObject; });
}

std::vector<FigureAreaInfo> MyPath::GetFigures() {
    std::vector<FigureAreaInfo> records;
    records.reserve(_listOfBrics.size());
    for (const Registration& entry : _listOfBrics) records.push_back(entry.info);
    return records;
}

std::vector<Ref<Figure>> MyPath::GetSameFigure(Ref<Figure> figure) {
    std::vector<Ref<Figure>> same;
    const auto collect = [&](const std::vector<Ref<Figure>>& others) {
        for (const Ref<Figure>& other : others) {
            if (other && other != figure && other->ID == figure->ID && other->LEVEL == figure->LEVEL) {
                same.push_back(other);
            }
        }
    };
    // A level 3 figure is matched in both lists, a level 4 one in `_figures` but not on the table,
    // and a level 5 one nowhere.
    if (figure->LEVEL <= LastCannonLevel) collect(_figures);
    if (figure->LEVEL < LastCannonLevel) collect(TableController::Instance->GetFiguresOnTable());
    return same;
}

// The bounds test comes first so that the grid is not read outside its range.
bool MyPath::CanPlaceBrick(Vec2i start, const std::vector<Vec2i>& area) {
    return IsInside(start, area) && std::ranges::none_of(area, [start](Vec2i offset) {
               const Vec2i cell = start + offset;
               const float code = _path[cell];
               return code == Covered || code == Blocked || code == CastleCell ||
                      std::ranges::count(GatesList::gatesPositions, cell) > 0;
           });
}

bool MyPath::IsInside(Vec2i start, const std::vector<Vec2i>& area) {
    return std::ranges::all_of(area, [start](Vec2i offset) { return IsInsideGrid(start + offset); });
}

bool MyPath::IsHammer(Vec2i start, const std::vector<Vec2i>& area) {
    return std::ranges::any_of(area, [start](Vec2i offset) { return _path[start + offset] == Blocked; });
}

Ref<Figure> MyPath::CanMerge(Vec2i start, Ref<Figure> figure) {
    if (figure->RefusesMerges) return nullptr;
    for (const Vec2i& offset : *figure->_area) {
        if (!IsInside(start + offset)) continue;
        const Ref<Figure> below = _figuresOnGrid[start + offset];
        if (!below || below->ID != figure->ID) continue;
        // The first cell holding the same ID settles the answer, even if a later cell would merge.
        // Two level 4 figures merge, two of level 5 do not, and a figure over its own cells gets
        // null.
        const bool merges = below != figure && below->LEVEL == figure->LEVEL && figure->LEVEL <= LastCannonLevel;
        return merges ? below : nullptr;
    }
    return nullptr;
}

std::vector<Ref<Figure>> MyPath::GetLevel1BlocksIndexes(int level) {
    std::vector<Ref<Figure>> found;
    for (const Ref<Figure>& figure : _figuresOnGrid) {
        // A figure that fills several cells turns up repeatedly in the grid, but is kept once.
        if (figure && figure->LEVEL == level && std::count(found.begin(), found.end(), figure) == 0) {
            found.push_back(figure);
        }
    }
    return found;
}

int MyPath::RandomTemplateIndex(int level) {
    const std::vector<Ref<Figure>> figures = GetLevel1BlocksIndexes(level);
    // The result is one below the ID, so a figure with ID 3 gives 2; -1 also stands for a level
    // without figures.
    return figures.empty() ? -1 : figures[Random::Game().Range(0, CountOf(figures))]->ID - 1;
}

std::vector<Ref<Figure>> MyPath::GetLevel2BlocksForTut() {
    std::vector<Ref<Figure>> found = _figures;
    std::erase_if(found, [](const Ref<Figure>& figure) { return !figure || figure->ID != 3 || figure->LEVEL != 2; });
    return found;
}

MyPath::NewCannonPoint MyPath::GetRandomPointForNewCannon() {
    for (int level = 1; level <= LastCannonLevel; ++level) {
        const NewCannonPoint point = PickFreeBrick(LeastArmed(GetLevel1BlocksIndexes(level)));
        if (point.brick) return point;
    }
    // Reached when no figure on the grid up to level 4 qualified. Here the cannon count plays no
    // part, and the result is empty if the table offers no free brick either.
    std::vector<Ref<Figure>> onTable = TableController::Instance->GetFiguresOnTable();
    std::erase_if(onTable, [](const Ref<Figure>& figure) { return figure->LEVEL > LastCannonLevel; });
    return PickFreeBrick(std::move(onTable));
}

void MyPath::WriteFiguresNames() {
    for (int x = 0; x < _sizeX; ++x) {
        for (int y = 0; y < _sizeY; ++y) {
            if (const Ref<Figure> figure = _figuresOnGrid[{x, y}]) {
                log::Message("{} + {} {}", figure->GetObject().name, x, y);
            }
        }
    }
}

}  // namespace game
