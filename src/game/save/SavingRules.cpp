/*
 * Checks a full record against the current level of `EnemySpawner` and the shapes of real figures.
 * `CheckSaving` goes from the plain numbers to the board and then to the table, and the first
 * broken rule throws. The board check passes one list of occupied cells along: standing obstacles,
 * the castle and enemy cannons fill it first, then figure after figure tests its cells against it
 * and adds them. Shapes are read from short-lived hidden figures, so the level and the table
 * controller must be set up before the call.
 */
#include "game/save/SavingRules.h"

#include <stdexcept>

#include "game/figures/Figure.h"
#include "game/levels/Castle.h"
#include "game/levels/EnemySpawner.h"
#include "game/save/Saving.h"
#include "game/table/TableController.h"
#include "game/towers/Cannon.h"

namespace game {
namespace {

/// Far above anything reached in play, and low enough to be doubled.
constexpr int LargestCount = 1'000'000'000;
constexpr float LargestRatio = 100;
constexpr float LowestDifficulty = 0.5f;
constexpr int HighestNextLevel = 3;

void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class Number>
void RequireRange(std::string_view field, Number value, Number min, Number max) {
    // Written so that a NaN fails, as both comparisons with it are false. The message is formatted
    // even when the value is in range.
    Require(min <= value && value <= max, fmt::format("{} is {}, and must be from {} to {}", field, value, min, max));
}

void RequireCount(std::string_view field, int value) {
    RequireRange(field, value, 0, LargestCount);
}

bool Holds(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

void CheckNumbers(const Saving& saving) {
    // The lower bound of 1 also refuses `Saving::Unusable`. In a bonus wave the health may exceed
    // the castle's full hearts.
    RequireRange("Health", saving.Health, 1, EnemySpawner::IsBonusWave() ? LargestCount : Castle::FullHearts);
    // Starts at 1, so a coins-only record, whose `Wave` is -1, does not pass.
    RequireRange("Wave", saving.Wave, 1, EnemySpawner::WaveAmount());
    RequireRange("SpawnCost", saving.SpawnCost, 0, std::numeric_limits<int>::max());
    RequireCount("RevivedCount", saving.RevivedCount);
    RequireCount("PurchasedBlocks", saving.PurchasedBlocks);
    RequireCount("RvBlocks", saving.RvBlocks);
    RequireCount("ContainerIndex", saving.ContainerIndex);
    RequireCount("CurrentCoins", saving.CurrentCoins);
    RequireCount("CurrentCoinReward", saving.CurrentCoinReward);
    RequireCount("CoinsSpent", saving.CoinsSpent);
    RequireCount("ItemCost", saving.ItemCost);
    for (const int cost : saving.UsedCosts) RequireCount("UsedCosts", cost);
    for (const int cost : saving.CurrentCosts) RequireCount("CurrentCosts", cost);
    RequireRange("Difficulty", saving.Difficulty, LowestDifficulty, LargestRatio);
    RequireRange("LevelDecrease", saving.LevelDecrease, -LargestRatio, LargestRatio);
    RequireRange("WaveIncrease", saving.WaveIncrease, -LargestRatio, LargestRatio);
    RequireRange("WinStreak", saving.WinStreak, 0.0f, LargestRatio);
    RequireCount("LastNextItemIndex", saving.LastNextItemIndex);
    RequireRange("LastNextItemLevel", saving.LastNextItemLevel, 0, HighestNextLevel);
    RequireCount("CurrentLevelCalculator", saving.CurrentLevelCalculator);
}

/// A new figure of the stored kind, to read its shape from, or none for a kind that the game does not have: the
/// restore leaves that one out. It is hidden, and gone at the end of the step.
Ref<Figure> Specimen(const FigureData& data) {
    const Ref<Figure> figure = TableController::SpawnFigureForLoading(data.ID);
    if (!figure) return nullptr;
    figure->GetObject().SetActive(false);
    // Marked for destruction before the level is checked, so that a throw leaves no figure behind
    // in the scene.
    figure->GetObject().Destroy();
    // A figure without a cannon has the single level 1.
    RequireRange("A figure's Level", data.Level, 1, figure->Cannon() ? Figure::MaxLevel : 1);
    return figure;
}

std::string NameOf(FigureType type) {
    if (type == FigureType::block) return "block";
    return type == FigureType::hammer ? "hammer" : std::to_string(static_cast<int>(type));
}

void CheckTowers(const FigureData& data, const Figure& figure) {
    const int lastBrick = figure.BricksCount() - 1;
    // The bound compares enum numbers: types above `Cannon`, up to `Tesla`, pass at the highest
    // level alone.
    const auto lastType = data.Level == Figure::MaxLevel ? AttackModuleType::Tesla : AttackModuleType::Cannon;
    RequireRange("AttackModuleType", static_cast<int>(data.AttackModuleType), 0, static_cast<int>(lastType));
    if (!figure.Cannon()) return Require(data.AdditionalCannons.empty(), "A hammer carries a cannon");
    RequireRange("AttackModuleBrickID", data.AttackModuleBrickID, 0, lastBrick);

    std::vector taken{figure.CurrentAttackerBrickID()};
    // A module of type `Cannon` does not count as a further tower. With the attacker on brick 0
    // and a Tesla on brick 2, extra cannons on bricks 1 and 2 fail at the second one.
    if (data.AttackModuleType != AttackModuleType::Cannon) taken.push_back(data.AttackModuleBrickID);
    for (const CanonData& extra : data.AdditionalCannons) {
        RequireRange("BrickID", extra.BrickID, 0, lastBrick);
        RequireRange("A cannon's Level", extra.Level, 1, Cannon::LevelCount);
        Require(!Holds(taken, extra.BrickID), fmt::format("Brick {} carries two towers", extra.BrickID));
        taken.push_back(extra.BrickID);
    }
}

void CheckLock(const TableLock& lock) {
    RequireRange("Lock.Type", static_cast<int>(lock.Type), static_cast<int>(TableLock::Kind::Coins),
                 static_cast<int>(TableLock::Kind::Video));
    if (lock.Price) RequireCount("Lock.Price", *lock.Price);
    // A video lock passes with or without a price.
    Require(lock.Price || lock.Type != TableLock::Kind::Coins, "A coin lock has no price");
}

/// The reward slots hold one figure each, beside the table's own.
void CheckTableSlots(const std::vector<FigureData>& figures) {
    const int rewardSlots = static_cast<int>(TableController::Instance->RewardedSpawnPoints().size());
    std::vector<int> taken;
    for (const FigureData& data : figures) {
        if (!data.RewardSlot) continue;
        // If the table has no reward slots the range is 0 to -1, which refuses every number.
        RequireRange("RewardSlot", *data.RewardSlot, 0, rewardSlots - 1);
        Require(!Holds(taken, *data.RewardSlot), fmt::format("Reward slot {} holds two figures", *data.RewardSlot));
        taken.push_back(*data.RewardSlot);
    }
    // Figures on reward slots do not count: of five figures with two on reward slots, three must
    // fit. `taken` is never longer than `figures`, so the unsigned subtraction cannot wrap.
    Require(figures.size() - taken.size() <= TableController::MostFigures, "TableFigures do not fit on the table");
}

/// The cells of the castle, the enemy cannons and the obstacles that still stand.
std::vector<Vec2i> TakenCells(const Saving& saving) {
    const LevelInfo& level = EnemySpawner::CurrentLevel();
    for (const Vec2i& cell : saving.RemovedObstacles) {
        Require(Holds(level.Obstacles, cell), fmt::format("There never was an obstacle on ({}, {})", cell.x, cell.y));
    }
    std::vector<Vec2i> cells = level.Obstacles;
    std::erase_if(cells, [&](Vec2i cell) { return Holds(saving.RemovedObstacles, cell); });
    // The castle covers 2 x 2 cells from `AimIndex`: (5, 12) gives (5, 12), (6, 12), (5, 13) and
    // (6, 13).
    for (const Vec2i& offset : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
        cells.push_back(level.AimIndex + offset);
    }
    for (const CellInfo& info : level.CellInfos) {
        if (info.CellType == CellType::EnemyCannon) cells.push_back(info.pos);
    }
    return cells;
}

void CheckBoardFigure(const FigureData& data, std::vector<Vec2i>& taken) {
    const Ref<Figure> specimen = Specimen(data);
    // A kind that the game lacks takes no cells, so later figures may stand where it was.
    if (!specimen) return;
    Figure& figure = *specimen;
    Require(data.Type == figure.FigureType(),
            fmt::format("Wrong figure spawned. Expected: {}, got: {}", NameOf(data.Type), NameOf(figure.FigureType())));
    CheckTowers(data, figure);
    Require(Holds(std::array{0, 90, 180, 270}, data.Rotation), fmt::format("Rotation is {}", data.Rotation));
    // Turned before `GetArea` is read, since the bounds and the overlap test below need the cells
    // of the turned shape.
    figure.RotateForLoading(data.Rotation);

    // The furthest start that keeps the area within the border: with a border of 12 x 14 and an
    // area maximum of (2, 0) it is (10, 14).
    const Vec2i lastStart = Vec2i(EnemySpawner::GetBorderSize()) - Figure::GetAreaMax(figure.GetArea());
    RequireRange("StartPoint.x", data.StartPoint.x, 1, lastStart.x);
    RequireRange("StartPoint.y", data.StartPoint.y, 1, lastStart.y);
    for (const Vec2i& offset : figure.GetArea()) {
        const Vec2i cell = data.StartPoint + offset;
        Require(!Holds(taken, cell), fmt::format("Cell ({}, {}) is taken", cell.x, cell.y));
        taken.push_back(cell);
    }
}

}  // namespace

void CheckSaving(const Saving& saving) {
    CheckNumbers(saving);
    std::vector<Vec2i> taken = TakenCells(saving);
    for (const FigureData& data : saving.Figures) CheckBoardFigure(data, taken);
    CheckTableSlots(saving.TableFigures);
    for (const FigureData& data : saving.TableFigures) {
        // Called for its level check alone; the figure it returns is not needed, and an unknown
        // kind passes.
        Specimen(data);
        if (data.Lock) CheckLock(*data.Lock);
    }
}

}  // namespace game
