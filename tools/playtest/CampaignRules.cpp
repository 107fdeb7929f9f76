/*
 * Checks that the campaign's levels still fit the lessons built on them, and gathers the faults in
 * a list. One entry point inspects the level data: the hard flag, the order in which new cell
 * types appear, and the board layout that each scripted lesson needs. The other plays the first
 * wave of each level that teaches a mechanic. A failed board check or lesson throws an AssetError,
 * which is caught for each level, so one bad level does not hide the faults of the rest.
 */
#include "playtest/CampaignRules.h"

#include <set>

#include "game/flow/LevelData.h"
#include "game/levels/LevelFiles.h"
#include "playtest/LessonBoard.h"
#include "playtest/LessonPlay.h"

namespace playtest {
namespace {

using namespace content;

// Earlier levels are exempt from the check of the hard flag.
constexpr int FirstCycleLevel = 10;
/// The level whose lesson teaches the mechanic. The others come without one.
const std::map<CellType, int> TaughtOn{{CellType::Mine, 10},     {CellType::Fire, 15},  {CellType::Poison, 20},
                                       {CellType::SlowDown, 30}, {CellType::Spike, 40}, {CellType::Portal, 60}};

/// Reports a mechanic on the first level that has it.
void CheckNewMechanics(int number, const LevelInfo& level, std::set<CellType>& known, std::vector<AssetError>& faults) {
    // A level with a lesson of its own already has its novelty, so any new type without a lesson
    // fails there.
    bool hasNovelty = std::ranges::any_of(TaughtOn, [&](const auto& lesson) { return lesson.second == number; });
    for (std::size_t i = 0; i < level.CellInfos.size(); ++i) {
        const CellType type = level.CellInfos[i].CellType;
        const auto fail = [&](const std::string& reason) {
            faults.emplace_back(LevelFiles::NameOf(number), fmt::format("CellInfos[{}].CellType", i), reason);
        };
        // Types with a lesson may appear from its level on: a Fire cell on level 14 is a fault, on
        // level 15 it is not.
        if (TaughtOn.contains(type)) {
            // Reported for each such cell, not just the first.
            if (number < TaughtOn.at(type)) fail(fmt::format("comes before its lesson on level {}", TaughtOn.at(type)));
        } else if (known.insert(type).second) {
            // Types without a lesson are judged only at their first appearance. If an easy level
            // brings in two of them, the first passes and the second fails, as the exchange has
            // marked the novelty as used.
            const bool easy = LevelData::GetLevelDifficulty(number) == DifficultyType::Easy;
            if (std::exchange(hasNovelty, true) || !easy)
                fail("has no lesson: bring it in on an easy level of its own");
        }
    }
}

// Cells, sizes and figure numbers here must change along with the lessons that rely on them.
// Levels without a case are not checked.
void CheckFirstLessons(int number, LessonBoard& board) {
    switch (number) {
        case 1: board.Size({5, 8}).Waves(1, 1).CastleWithin({1, 1}, {3, 2}).DropFigure(7, {2, 5}); break;
        case 2:
            board.Size({5, 8}).Waves(2, 2).CastleWithin({1, 1}, {4, 1}).EntranceAtTop();
            board.DropFigure(8, {1, 7}).DropFigure(15, {2, 5}).DropFigure(16, {1, 3});
            board.RoomFor(8).RoomFor(19).RoomFor(13);
            break;
        case 3:
            board.Size({6, 8}).Waves(2).Drop({{1, 1}, {1, 2}, {2, 2}});
            // Dropped on a temporary copy, so the next line goes on from the board without this
            // figure.
            LessonBoard(board).DropFigure(2, {4, 1});
            board.Drop({{3, 2}, {4, 2}, {5, 2}}).RoomFor(5);
            break;
        case 4: board.FirstWaveOutlasts(2.5f); break;
        case 8: board.RoomFor(7); break;
    }
}

// Lessons from level 10 on, checked on the same board object after the first ones. No level has a
// case in both, so the order of the two calls does not matter.
void CheckLaterLessons(int number, LessonBoard& board) {
    using enum CellType;
    switch (number) {
        case 10: board.Size({8, 8}).Waves(2).Has(Mine, {3, 5}).DropFigure(2, {3, 6}).RouteCrosses({3, 5}); break;
        case 13: board.FirstWaveOutlasts(5); break;
        case 15: board.Size({9, 9}).Waves(2).Has(Fire, {4, 2}).DropFigure(2, {4, 1}); break;
        case 18: board.FirstWaveOutlasts(6); break;
        case 20: board.Size({11, 11}).Waves(2).Has(Poison, {5, 10}).DropFigure(2, {5, 9}); break;
        case 30: board.Size({11, 12}).Waves(2).Has(SlowDown, {5, 4}).DropFigure(2, {6, 3}).RouteCrosses({5, 4}); break;
        case 40: board.Size({12, 14}).Waves(2).Has(Spike, {6, 5}).DropFigure(8, {1, 3}).RouteCrosses({6, 5}); break;
        case 50: board.SizeAtLeast({10, 2}).HasEntrance({10, 0}); break;
        case 60: board.SizeAtLeast({7, 13}).Has(Portal, {7, 2}).Has(Portal, {2, 13}).RouteCrosses({7, 2}); break;
    }
}

}  // namespace

std::vector<AssetError> CampaignFaults(const Campaign& campaign, const std::vector<FigureKind>& kinds) {
    std::vector<AssetError> faults;
    // Shared by all levels, so that a type counts as new just once in the campaign.
    std::set<CellType> known;
    for (const auto& [number, level] : campaign) {
        const std::string file = LevelFiles::NameOf(number);
        const bool hard = LevelData::GetLevelDifficulty(number) == DifficultyType::Hard;
        if (number >= FirstCycleLevel && level.IsHardLevel != hard) {
            faults.emplace_back(file, "IsHardLevel",
                                fmt::format("must be {} at this place in the cycle of five", hard));
        }
        CheckNewMechanics(number, level, known, faults);
        try {
            // The first failed check ends the checks of this level's board, so one more fault may
            // show once it is mended.
            LessonBoard board(level, file, kinds);
            CheckFirstLessons(number, board);
            CheckLaterLessons(number, board);
        } catch (const AssetError& fault) {
            faults.push_back(fault);
        }
    }
    return faults;
}

// An empty list means that every lesson played through without a fault.
std::vector<AssetError> LessonPlayFaults() {
    std::map<int, CellType> lessons;  // In the order in which the player meets them.
    // Turns the table round to sort by level: 10, 15, 20, 30, 40, 60. Two mechanics taught on one
    // level would clash here, and only the first would be played.
    for (const auto& [mechanic, level] : TaughtOn) lessons.emplace(level, mechanic);
    std::vector<AssetError> faults;
    for (const auto& [level, mechanic] : lessons) {
        try {
            PlayFirstWave(level, mechanic);
        } catch (const AssetError& fault) {
            faults.push_back(fault);
        }
    }
    return faults;
}

}  // namespace playtest
