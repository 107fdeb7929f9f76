#include <set>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "game/levels/Castle.h"
#include "game/save/SaveManager.h"
#include "playtest/FigureTargets.h"
#include "playtest/GameState.h"
#include "playtest/Stage.h"
#include "support/TableTest.h"

namespace game {
namespace {

/// The table that a revive deals again on level 9, and the finger that holds one of its figures meanwhile.
class TableRecordTest : public testing_support::TableTest {
protected:
    static constexpr int HardLevel = 9;
    static constexpr int Post = 2;

    void Launch() {
        if (session.IsRunning()) session.Quit();
        session.Set("Level", HardLevel);
        session.Start();
        // The offer of the stored level holds the game's start.
        ASSERT_TRUE(session.Until([] { return static_cast<bool>(EnemySpawner::Instance); }));
        session.Wait(1.5f);
    }

    /// Wins the first wave, loses the second and revives, which stores the table now and again 0.9 s later.
    void ReviveInTheSecondWave() {
        playtest::StandFigure(Post, {3, 5}, 4);
        Table().ClearTable();
        Play("tap Battle\nuntil phase == battle within 1\nuntil phase != battle\nwait 2");
        Table().ClearTable();
        Play("tap Battle\nuntil phase == battle within 1");
        Castle::GetDamage(Castle::FullHearts);
        Play("wait 1\ntap Revive\nuntil phase == preparation within 6\nuntil table.count == 3 within 1\nwait 0.05");
    }

    /// The figure that `ReviveInTheSecondWave` stands on the board.
    static Ref<Figure> Posted() { return MyPath::GetFigures().at(0).Figure; }
    static bool IsSeated(const Figure& figure) {
        return figure.Sensor() && figure.GetObject().Parent() == &figure.Sensor()->GetObject();
    }

    /// Leaves the level with the finger as it is, resumes it, and expects the table and the board as they were.
    void ExpectResumed(const std::multiset<std::string>& table, const std::string& board) {
        Launch();
        Play("tap Resume\nwait 2");
        EXPECT_EQ(TableState(), table);
        EXPECT_EQ(BoardState(), board);
        SaveManager::DeleteSaving();
        session.Step();
    }

    static std::string StoredText() { return settings::GetString("previous_game"); }
    /// Whether the record is written again within a second.
    bool RecordIsWritten() {
        const std::string before = StoredText();
        return session.Until([&] { return StoredText() != before; }, 1);
    }
    /// A figure that has come back may have moved along the row, which a resumed table lays out afresh.
    static std::multiset<std::string> TableState() {
        std::multiset<std::string> figures;
        // Kept whole: a range over a part of a temporary would outlive it.
        const nlohmann::json state = playtest::DescribeGame();
        for (const auto& figure : state.at("table")) figures.insert(figure.dump());
        return figures;
    }
    static std::string BoardState() { return playtest::DescribeGame()["figures"].dump(); }
    /// "ID: level" of each reward slot's figure, or "empty". One taken out of its slot may come back to it.
    static std::vector<std::string> RewardSlotsState() {
        std::vector<std::string> slots;
        for (const Ref<TableSensor>& slot : Table()._rewardedSpawnPoints) {
            const Ref<Figure> figure = slot->GetFigure();
            const bool held = slot->IsEmpty || !figure || figure->PreviousRewardedSensor != slot;
            slots.push_back(held ? "empty" : fmt::format("{}: {}", figure->ID, figure->Level()));
        }
        return slots;
    }
};

TEST_F(TableRecordTest, AFigureLiftedFromTheTableWhileARevivedTableIsStoredComesBackToItsSlot) {
    const struct {
        const char* name;
        bool locked;    ///< The figure in the finger is the one that waits behind a price.
        bool overFree;  ///< It hovers over a cell that would take it, rather than one that refuses it.
        bool release;   ///< It is let go, and so flies back, before the game is left; else the game is left in hand.
    } cases[] = {
        {"refused and flying back", false, false, true},
        {"locked, refused and flying back", true, false, true},
        {"over a free cell when the game is left", false, true, false},
        {"locked, over a free cell when the game is left", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        ReviveInTheSecondWave();
        // A drop lets the next figure in at the left, behind a price.
        playtest::DropOn(session, *FigureAt(0), {6, 4});
        Play("until table.0.lock == coins within 1\nexpect table.count == 3");
        const Ref<Figure> locked = FigureAt(0);
        // Until it has landed in its slot, a figure from the stand ignores the finger.
        ASSERT_TRUE(session.Until(
            [&] { return locked->Sensor() && locked->GetObject().Parent() == &locked->Sensor()->GetObject(); }, 1));
        const std::multiset<std::string> table = TableState();
        const std::string board = BoardState();

        const Ref<Figure> held = c.locked ? locked : FigureAt(1);
        const Vec2i obstacle{4, 8};
        playtest::HoldOver(session, *held, c.overFree ? Vec2i(6, 7) : obstacle);
        ASSERT_EQ(MyPath::IsBrickInList(held->GetObject()), c.overFree) << "the cell takes the figure";
        ASSERT_TRUE(RecordIsWritten()) << "the table was stored before the figure was lifted";
        ASSERT_TRUE(held->IsSelected);
        if (c.release) {
            session.Release();
            session.Wait(1);
            ASSERT_EQ(TableState(), table) << "the figure has flown back";
        }

        ExpectResumed(table, board);
    }
}

TEST_F(TableRecordTest, AFigureBroughtBackFromTheBoardIntoAnExtraSlotIsKeptOnTheTable) {
    const struct {
        const char* name;
        bool
            lift;  ///< It is lifted out of the extra slot again, over a cell that refuses it, when the table is stored.
    } cases[] = {{"in the extra slot", false}, {"lifted out of the extra slot", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        ReviveInTheSecondWave();
        const Ref<Figure> brought = Posted();
        const Vec2 farRight = playtest::GrabPoint(*FigureAt(2)) + Vec2(140, 0);
        session.Drag(playtest::GrabPoint(*brought), farRight);
        ASSERT_TRUE(session.Until([&] { return FigureCount() == 4 && IsSeated(*brought); }, 1));
        ASSERT_EQ(std::ranges::count(Table().FigureSpawnPointsList(), brought->Sensor()), 0) << "an extra slot";
        const std::multiset<std::string> table = TableState();
        const std::string board = BoardState();

        if (c.lift) playtest::HoldOver(session, *brought, {4, 8});
        ASSERT_TRUE(RecordIsWritten()) << "the table was stored before the figure came to it";
        ASSERT_EQ(brought->IsSelected, c.lift);
        ExpectResumed(table, board);
    }
}

TEST_F(TableRecordTest, ABoardFigureHeldOverARefusedCellWhileARevivedTableIsStoredStaysWhereItFallsBack) {
    const struct {
        const char* name;
        bool release;  ///< It is let go, and so falls back, before the game is left; else the game is left in hand.
    } cases[] = {{"falling back", true}, {"in hand when the game is left", false}};
    // Where the first case's release puts the figure: the last cell that took it on the way, as in any drag.
    std::string landed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        ReviveInTheSecondWave();
        const std::multiset<std::string> table = TableState();

        const Ref<Figure> held = Posted();
        playtest::HoldOver(session, *held, {4, 8});
        ASSERT_FALSE(MyPath::IsBrickInList(held->GetObject())) << "the cell takes the figure";
        ASSERT_TRUE(RecordIsWritten()) << "the board was stored before the figure was lifted";
        ASSERT_TRUE(held->IsSelected);
        if (c.release) {
            session.Release();
            session.Wait(1);
            landed = BoardState();
            ASSERT_EQ(playtest::DescribeGame()["figures"].size(), 1u) << "the figure has fallen back";
        }
        ExpectResumed(table, landed);
    }
}

TEST_F(TableRecordTest, FiguresDealtOntoTheRewardSlotsAfterARevivalGoBackThereAndAreNotSold) {
    // The reroll adds three figures, on the reward slots while the main ones are full.
    SetRemoteConfig(R"({"new_blocks_rv": true})");
    session.Set("EnoughFigures", 1);
    const struct {
        const char* name;
        bool lift;  ///< One of them is held over a cell that refuses it when the table is stored.
    } cases[] = {{"in their slots", false}, {"one in the finger", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        ReviveInTheSecondWave();
        // The video stops the clock that the second write of the revive waits on.
        Play("tap Reroll\nuntil table.count == 6 within 4");
        const std::vector<std::string> dealt = RewardSlotsState();
        ASSERT_TRUE(session.Until([&] { return IsSeated(*Table()._rewardedSpawnPoints.back()->GetFigure()); }, 1));
        const std::multiset<std::string> table = TableState();
        const std::string board = BoardState();

        const Ref<Figure> held = Table()._rewardedSpawnPoints.front()->GetFigure();
        if (c.lift) playtest::HoldOver(session, *held, {4, 8});
        ASSERT_TRUE(RecordIsWritten()) << "the revived table was stored before the reroll had dealt";
        ASSERT_EQ(held->IsSelected, c.lift);

        Launch();
        Play("tap Resume\nwait 2");
        EXPECT_EQ(TableState(), table);
        EXPECT_EQ(BoardState(), board);
        EXPECT_EQ(RewardSlotsState(), dealt);
        // As before the game was left, the next wave start takes them away without paying for them.
        const int coins = Coins();
        Table().ClearRewardedTable();
        session.Wait(2);
        EXPECT_EQ(Coins(), coins);
        SaveManager::DeleteSaving();
        session.Step();
    }
}

}  // namespace
}  // namespace game
