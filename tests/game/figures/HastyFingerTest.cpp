/*
 * Plays random gestures from a fixed seed and checks that no figure gets lost between the table
 * and the board. Gesture gathers the figures it finds in slots and remembers them after they
 * leave, so that the check at the end of a round also reaches those on the board. Within a round,
 * new touches can interrupt running animations; the round then ends with waits and a tap elsewhere
 * that let everything settle.
 */
#include <random>

#include "game/figures/FigureTest.h"
#include "game/flow/MoneyData.h"
#include "game/table/TableController.h"
#include "game/table/TableSensor.h"
#include "services/local/LocalSuite.h"
#include "services/storage/DataSaver.h"

namespace game {
namespace {

/// Taps and drags at random, without waiting for animations, while the holder keeps the table stocked.
class HastyFingerTest : public FigureTest, public testing::WithParamInterface<int> {
protected:
    // Does not call the base SetUp, which would empty the holder and the table.
    void SetUp() override {
        LevelInfo level = Board();
        level.FiguresPool = {FigurePrefabType::Figure2, FigurePrefabType::Figure3, FigurePrefabType::Figure13};
        StartOn(level);
        MoneyData::Set(100000);
        DataSaver::Save("shown_popup", true);
        // Even seeds, here 2 and 4, refuse videos, while 11 and 19 let them play.
        LocalSuite::conditions.refusesVideos = GetParam() % 2 == 0;
    }

    int Roll(int count) { return static_cast<int>(_dice() % count); }

    void Gesture() {
        for (const Ref<TableSensor>& slot : playtest::FilledSlots()) {
            if (std::ranges::count(figures, slot->GetFigure()) == 0) figures.push_back(slot->GetFigure());
        }
        // A figure that was merged away leaves a false Ref behind. The same can happen to _figure,
        // which is why it is tested before it is used again.
        std::erase_if(figures, [](const Ref<Figure>& figure) { return !figure; });
        if (figures.empty()) return;
        // Going back to the same figure is what makes its animations collide.
        if (!_figure || Roll(2) == 0) _figure = figures.at(Roll(std::ssize(figures)));

        // One drop in four aims below the board, at row -5. The rest aim at columns 0 to 9 and
        // rows 0 to 10, taken or not.
        const Vec2i cell = Roll(4) == 0 ? Vec2i(1 + Roll(9), -5) : Vec2i(Roll(10), Roll(11));
        const Vec2 drop = playtest::DropPoint(*_figure, cell);
        session.Press(playtest::GrabPoint(*_figure));
        // Without the move the gesture is a tap, which turns the figure.
        if (Roll(2) == 0) session.Move(drop, 3 + Roll(8));
        session.Release();
        session.Step(Roll(20));
        while (playtest::ControlPoint("VideoClose")) session.Step();
    }

    void ExpectEveryFigureAtRest() {
        int onBoard = 0;
        for (const Ref<Figure>& figure : figures) {
            if (!figure) continue;
            if (!figure->IsOnTable) {
                // The cells come from the grid itself, so what counts here are the bricks: a
                // figure that owns no cells fails at its first brick.
                ExpectStandsOn(figure, CellsOf(figure));
                EXPECT_EQ(figure->GetObject().LocalScale(), Vec3(1));
                ++onBoard;
                continue;
            }
            const Ref<TableSensor> slot = figure->Sensor();
            EXPECT_TRUE(slot->IsOpen() && !slot->IsEmpty && slot->GetFigure() == figure);
            EXPECT_LT(Distance(figure->GetFigurePosition(), figure->GetItemPosition(slot)), 1);
            EXPECT_NEAR(figure->GetObject().LocalScale().x, TableController::GetFigureScale(figure), 0.01f);
        }
        // Catches a figure that the grid still holds although it has gone back to a slot or
        // merged.
        EXPECT_EQ(MyPath::FiguresCountOnGrid(), onBoard);
    }

    std::vector<Ref<Figure>> figures;

private:
    std::mt19937 _dice{static_cast<unsigned>(GetParam())};
    Ref<Figure> _figure;
};

TEST_P(HastyFingerTest, EveryFigureEndsUpInASlotOrOnItsCells) {
    // Stops after the first round that fails, since later rounds would start from a broken board.
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int gesture = 0; gesture < 6; ++gesture) Gesture();
        session.Wait(0.5f);
        TapElsewhere();
        session.Wait(1.5f);
        ExpectEveryFigureAtRest();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HastyFingerTest, testing::Values(2, 4, 11, 19));

}  // namespace
}  // namespace game
