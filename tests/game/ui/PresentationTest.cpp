/*
 * Plays level 6 by simulated touches and checks where the table's slots and the battle button
 * stand on the screen, and that a locked button wobbles when tapped. The board tests hand
 * StartLevel a callback that swaps in a small level from BoardJson, then compare world points or
 * pixels with the board's edges. Each of them ends by dragging a figure, so a slot that is well
 * placed but cannot be grabbed fails too.
 */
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
    // The button's position is already in pixels, so it goes into the tap without the camera.
    Play(fmt::format("tap px:{:.0f},{:.0f}", button.Position().x, button.Position().y));
    // The up axis leans by the sine of the tilt, so 0.03 is about 1.7 degrees, to either side.
    EXPECT_TRUE(session.Until([&] { return std::abs(button.UpAxis().x) > 0.03f; }, 0.3f));
    Play("wait 0.6\nexpect phase == preparation");
    EXPECT_NEAR(button.UpAxis().x, 0, 1e-5f);
}

class TablePlace : public testing_support::GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The doubled braces are fmt's escape for single ones; only the two sizes are filled in. The enemy
// enters at index [4, 0], so the board must be large enough to hold it.
std::string BoardJson(int columns, int rows) {
    return fmt::format(R"({{
        "GridSize": [{}, {}], "AimIndex": [1, 1], "FiguresPool": ["Figure1"],
        "Figures": [{{"figuresType": ["Figure1", "Figure2", "Figure3"]}}],
        "WaveInfos": [{{"entrances": [{{"StartIndex": [4, 0],
            "SpawnInfos": [{{"SpawnRate": 1, "EnemyInfos": [{{"Type": "Soldier0", "Amount": 1}}]}}]}}]}}]}})",
                       columns, rows);
}

TEST_P(TablePlace, TheSlotsLieCloseBelowTheBoardAndOnTheScreen) {
    const auto [columns, rows] = GetParam();
    StartLevel(Level, [columns = columns, rows = rows] {
        LevelFiles::Replace(Level, LevelFiles::Parse(BoardJson(columns, rows), "the test's level"));
    });

    // With 7 rows the board's near edge is at z = -7 and the door at -9, so a slot's far corner
    // must lie between -14 and -9.
    const float door = static_cast<float>(-rows - 2);
    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) {
        const Vec3 farCorner = slot->GetObject().TransformPoint({slot->Rect->LocalRect().Max(), 0});
        EXPECT_LT(farCorner.z, door);
        // With room between them for the reward slots, and no more.
        EXPECT_GT(farCorner.z, door - 5);
        EXPECT_LT(Camera::Main()->WorldToScreenPoint(farCorner).x, session.Options().screenSize.x);
    }
    Play("drag slot:0 cell:4,4\nwait 0.5\nexpect figures.count == 1");
}

INSTANTIATE_TEST_SUITE_P(Boards, TablePlace,
                         testing::Values(std::pair(6, 7), std::pair(10, 12), std::pair(11, 9), std::pair(12, 14)));

struct WideCase {
    Vec2i screen;
    int columns, rows;
};

class WideWindow : public testing_support::GameTest, public testing::WithParamInterface<WideCase> {
public:
    // GoogleTest sets the parameter before it builds the fixture, so it can be read here.
    WideWindow() : GameTest({.screenSize = GetParam().screen}) {}
};

TEST_P(WideWindow, TheTableAndItsButtonsStandBesideATallBoard) {
    const WideCase wide = GetParam();
    StartLevel(Level, [&] {
        LevelFiles::Replace(Level, LevelFiles::Parse(BoardJson(wide.columns, wide.rows), "the test's level"));
    });
    const Camera& camera = *Camera::Main();
    const Vec2 screen = wide.screen;
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    // A cell is 2 wide, so the number of cells is also the half extent.
    const Vec2 nearRight = onScreen({wide.columns, 0, -wide.rows});
    const Vec2 farLeft = onScreen({-wide.columns, 0, wide.rows});
    EXPECT_GT(farLeft.x, 0);
    // Pixels grow upwards: the far edge must be over half a screen above the near one, 540 pixels
    // at a height of 1080.
    EXPECT_GT(farLeft.y - nearRight.y, 0.5f * screen.y);

    for (const Ref<TableSensor>& slot : TableController::Instance->OpenSensors()) {
        for (const Vec2& corner : {slot->Rect->LocalRect().min, slot->Rect->LocalRect().Max()}) {
            const Vec2 pixel = onScreen(slot->GetObject().TransformPoint({corner, 0}));
            EXPECT_GT(pixel.x, nearRight.x);
            EXPECT_LT(pixel.x, screen.x);
            EXPECT_GT(pixel.y, 0);
        }
    }
    const Vec3 battle = GamePlayPanelUI::Instance->_battleBtn->Position();
    EXPECT_GT(battle.x, nearRight.x);
    EXPECT_LT(battle.x, screen.x);

    // A figure goes onto the board and back onto the table beside it.
    const Vec2 slotPixel = onScreen(TableController::Instance->OpenSensors().at(0)->GetObject().Position());
    Play("drag slot:0 cell:4,4\nwait 0.5\nexpect figures.count == 1");
    // The slot's pixel was taken before the first drag, so the figure goes back to where it
    // started.
    Play(fmt::format("drag cell:4,4 px:{:.0f},{:.0f}\nwait 0.8\nexpect figures.count == 0", slotPixel.x, slotPixel.y));
}

INSTANTIATE_TEST_SUITE_P(Boards, WideWindow,
                         testing::Values(WideCase{{1600, 900}, 6, 7}, WideCase{{1920, 1080}, 12, 14},
                                         WideCase{{2400, 1080}, 10, 12}));

}  // namespace
}  // namespace game
