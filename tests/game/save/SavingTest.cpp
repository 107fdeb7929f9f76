#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/BuildInfo.h"
#include "game/levels/LevelRules.h"
#include "game/paths/PathDrawer.h"
#include "game/save/Saving.h"
#include "game/table/TableController.h"
#include "game/ui/LosePanelUi.h"
#include "playtest/Stage.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Every number at the widest text that it can have: the least int, and a float with the 17 figures that it takes
/// as a double.
void Widen(Json& json) {
    if (json.is_structured()) {
        for (Json& item : json) Widen(item);
    } else if (json.is_number_float()) {
        json = static_cast<double>(-1.17549435e-38f);
    } else if (json.is_number()) {
        json = std::numeric_limits<int>::min();
    }
}

/// More than play can write: a figure on each cell of the largest board, each with a lock, a reward slot and a tower
/// on every brick of the largest figure, as many on the table and the reward slots, every cell an obstacle that a
/// hammer smashed, and every price of a level.
std::string WidestRecord() {
    const int Cells = LevelRules::LargestBoard.x * LevelRules::LargestBoard.y;
    // Four cells along each side at most, and the figure's own cannon.
    constexpr int ExtraTowers = 4 * 4 - 1;
    constexpr int RewardSlots = 3;
    const FigureData figure{
        .AdditionalCannons = std::vector<CanonData>(ExtraTowers), .Lock = TableLock{.Price = 0}, .RewardSlot = 0};
    Saving saving;
    saving.GameVersion = build::Version;
    saving.Figures.assign(Cells, figure);
    saving.TableFigures.assign(TableController::MostFigures + RewardSlots, figure);
    saving.RemovedObstacles.assign(Cells, Vec2i(0));
    // Three fresh prices at each of the 30 doublings below the highest price that a record may hold, and those of the
    // table that each start deals before it resumes a record, which then goes on to the next wave or a revive.
    const int starts = PathDrawer::MaxWaves + 2 * LosePanelUi::MaxRevives;
    saving.UsedCosts.assign(3 * 30 + starts * (TableController::MostFigures + RewardSlots), 0);
    // The prices of the table's figures left unpaid, those that a resume gives back to them among them.
    saving.CurrentCosts.assign(2 * (TableController::MostFigures + RewardSlots), 0);
    Json json = Json::parse(saving.ToJson());
    Widen(json);
    return json.dump();
}

TEST(Saving, AFullRecordReadsBackAsItWasWritten) {
    const std::string text = playtest::CrowdedRecord(40).ToJson();
    EXPECT_EQ(Saving::FromJson(text).ToJson(), text);
}

TEST(Saving, ARecordLongerThanAnyThatPlayWritesIsRefused) {
    EXPECT_LE(2 * WidestRecord().size(), Saving::LongestText) << "the bound leaves too little room";
    std::string text = playtest::CrowdedRecord(40).ToJson();
    text.resize(Saving::LongestText, ' ');
    EXPECT_NO_THROW(Saving::FromJson(text));
    text += ' ';
    EXPECT_THAT([&] { Saving::FromJson(text); },
                testing::ThrowsMessage<engine::AssetError>(testing::StrEq(
                    fmt::format("previous_game: is {} bytes long, more than any record that the game writes ({} bytes)",
                                text.size(), Saving::LongestText))));
}

}  // namespace
}  // namespace game
