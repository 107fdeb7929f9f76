#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "game/levels/LevelFiles.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "game/ui/GamePlayPanelUI.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr int Level = 6;

class PresentationTest : public testing_support::GameTest {};

TEST_F(PresentationTest, ALockedButtonWobblesAndComesToRest) {
    StartLevel(Level);
    const Object& button = *GamePlayPanelUI::Instance->_battleBtn;
    Play(fmt::format("tap px:{:.0f},{:.0f}", button.Position().x, button.Position().y));
    EXPECT_TRUE(session.Until([&] { return std::abs(button.UpAxis().x) > 0.03f; }, 0.3f));
    Play("wait 0.6\nexpect phase == preparation");
    EXPECT_NEAR(button.UpAxis().x, 0, 1e-5f);
}

class TablePlace : public testing_support::GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TablePlace, TheSlotsLieCloseBelowTheBoardAndOnTheScreen) {
    const auto [columns, rows] = GetParam();
    const std::string json = fmt::format(R"({{
        "GridSize": [{}, {}], "AimIndex": [1, 1], "FiguresPool": ["Figure1"],
        "Figures": [{{"figuresType": ["Figure1", "Figure2", "Figure3"]}}],
        "WaveInfos": [{{"entrances": [{{"StartIndex": [4, 0],
            "SpawnInfos": [{{"SpawnRate": 1, "EnemyInfos": [{{"Type": "Soldier0", "Amount": 1}}]}}]}}]}}]}})",
                                         columns, rows);
    StartLevel(Level, [&] { LevelFiles::Replace(Level, LevelFiles::Parse(json, "the test's level")); });

    const float door = static_cast<float>(-rows - 2);
    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) {
        const Vec3 farCorner = slot->GetObject().TransformPoint({slot->Rect->LocalRect().Max(), 0});
        EXPECT_LT(farCorner.z, door);
        EXPECT_GT(farCorner.z, door - 4);
        EXPECT_LT(Camera::Main()->WorldToScreenPoint(farCorner).x, session.Options().screenSize.x);
    }
    Play("drag slot:0 cell:4,4\nwait 0.5\nexpect figures.count == 1");
}

INSTANTIATE_TEST_SUITE_P(Boards, TablePlace,
                         testing::Values(std::pair(6, 7), std::pair(10, 12), std::pair(11, 9), std::pair(12, 14)));

}  // namespace
}  // namespace game
