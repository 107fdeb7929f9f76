/*
 * Puts level numbers and coin balances of odd kinds straight into the game's store, starts the
 * game on them and checks what it plays, shows and logs. A round quits the game, writes the raw
 * rows and starts again; where the row itself matters, it is read back after the next quit, so
 * that a row which the game rewrote would show. The log runs on through a test, so line counts are
 * taken before a start and compared after it.
 */
#include "SaveTest.h"
#include "engine/ui/Label.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/ui/MoneyHolderUI.h"
#include "support/RawStore.h"

namespace game {
namespace {

/// Starts the game on rows of the store that another version, or a hand, may have left in any kind.
class StoredProgressTest : public SaveTest {
protected:
    /// The same as `Launch`, without storing the level.
    void StartOnStore() {
        session.Start([&] { LevelFiles::Replace(Level, design); });
        // A failed assertion here leaves this method but not the test that called it, which then
        // goes on without a spawner.
        ASSERT_TRUE(session.Until([] { return static_cast<bool>(EnemySpawner::Instance); }));
        session.Wait(1);
    }

    void Put(const std::string& key, const std::string& literal) {
        // Quitting comes first, so that nothing the running game stores can land on top of the
        // row. Callers that go on to use `raw` directly rely on this too.
        if (session.IsRunning()) session.Quit();
        raw.Put(key, literal);
    }

    // Takes the first holder found among the root objects. Without one it returns words that equal
    // no number, so a comparison fails with a readable reason.
    static std::string ShownBalance() {
        for (const Ref<Object>& root : Object::Roots()) {
            if (const Ref<MoneyHolderUI> holder = root->GetInChildren<MoneyHolderUI>()) return holder->_moneyText->text;
        }
        return "not shown";
    }

    testing_support::RawStore raw{session.Options().saveFolder};
};

// Out of range numbers are held to 1 and the greatest int, and text that is no number plays level
// 1. `record` is the level's index from 0, so 12 gives 11, but past the last level it follows the
// cycle, so 71 gives 50.
TEST_F(StoredProgressTest, AnyStoredLevelNumberPlaysAndStaysAsItWasStored) {
    constexpr int Highest = std::numeric_limits<int>::max();
    const struct {
        const char* stored;
        int level;
        int record;
        const char* said;  ///< In the one line about it, if any.
    } cases[] = {
        // Beyond 70 the levels repeat in a cycle of 20: the highest is its 17th, which plays level 32.
        {"2147483648", Highest, 31, "'Level' holds 2147483648"},
        {"-2147483648", 1, 0, "level -2147483648 is below"},
        {"-5", 1, 0, "level -5 is below"},
        {"0", 1, 0, "level 0 is below"},
        {"'twelve'", 1, 0, "'Level' holds the text \"twelve\""},
        {"'12'", 12, 11, nullptr},
        {"12.0", 12, 11, nullptr},
        {"71", 71, 50, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Put("Level", c.stored);
        // Read back rather than built from the literal, so that the later comparison covers the
        // kind of the value as well as its text.
        const std::string row = raw.Row("Level");
        const int lines = TimesLogged("'Level'") + TimesLogged("stored level");
        session.Start();
        ASSERT_TRUE(session.Until(playtest::IsInLevel));
        session.Wait(1.5f);

        Play(fmt::format("expect level == {}\nexpect table.count > 0\nexpect waves > 0", c.level));
        EXPECT_EQ(EnemySpawner::Instance->GetCurrentLevel(), c.record);
        EXPECT_EQ(GamePlayPanelUI::Instance->_levelText->text, fmt::format("Level {}", c.level));
        EXPECT_EQ(TimesLogged("'Level'") + TimesLogged("stored level"), lines + (c.said ? 1 : 0));
        if (c.said) {
            // The count covers the whole test, and this works because no two cases share their
            // text.
            EXPECT_EQ(TimesLogged(c.said), 1);
        }
        session.Quit();
        EXPECT_EQ(raw.Row("Level"), row);
    }

    // A win on the highest level plays it again.
    session.Set("Level", Highest);
    session.Start();
    // One more would overflow an int, so both values have to stay at 2147483647.
    LevelData::LevelUp();
    EXPECT_EQ(LevelData::Level(), Highest);
    EXPECT_EQ(LevelData::AvaibleLevel(), Highest);
}

// The record is written once, by a wave played at level 6. The same number stored as text, as a
// real or with spaces around it must still match that record, or the resume window would not open.
TEST_F(StoredProgressTest, ALevelStoredAsAnotherKindOfNumberIsOfferedAgainAndItsRecordKept) {
    Launch();
    playtest::StandFigure(2, {3, 4}, 4);
    PlayWave();
    const std::string record = StoredText();
    ASSERT_EQ(Stored()["Wave"], 2);

    for (const char* stored : {"'6'", "6.0", "' 6 '"}) {
        SCOPED_TRACE(stored);
        Put("Level", stored);
        StartOnStore();
        Play("expect panels has ResumeWindow");
        EXPECT_EQ(LevelData::Level(), 6);
        EXPECT_EQ(StoredText(), record);
    }
    EXPECT_EQ(TimesLogged("'Level'"), 0);
}

TEST_F(StoredProgressTest, ABalanceOutOfRangeIsHeldWithinItAndOneThatIsNoNumberReadsAsTheDefault) {
    const struct {
        const char* stored;
        int coins;
        const char* said;  ///< In the one line about it, if any.
    } cases[] = {
        {"3e9", std::numeric_limits<int>::max(), "balance of 3000000000 coins"},
        {"1e30", std::numeric_limits<int>::max(), "balance of 1e+30 coins"},
        {"-5", 0, "balance of -5 coins"},
        {"-3e9", 0, "balance of -3000000000 coins"},
        {"9e999", 200, "'MoneyAmount' holds inf"},
        {"-9e999", 200, "'MoneyAmount' holds -inf"},
        {"'lots'", 200, "'MoneyAmount' holds the text \"lots\""},
        {"5000", 5000, nullptr},
        {"'12'", 12, nullptr},
        {"137.5", 137, nullptr},
    };
    // `Put` has to come first, since it quits the game before the other two rows are touched. With
    // the old record gone, the start makes a new one, whose `CoinsOfLevel` shows the balance that
    // the game took.
    const auto storeBalance = [&](const char* stored) {
        Put("MoneyAmount", stored);
        raw.Delete("previous_game");
        raw.Put("Level", std::to_string(Level));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const int lines = TimesLogged("'MoneyAmount'") + TimesLogged("balance of");
        storeBalance(c.stored);
        const std::string row = raw.Row("MoneyAmount");
        StartOnStore();

        EXPECT_EQ(ShownBalance(), std::to_string(c.coins));
        EXPECT_EQ(Stored()["CoinsOfLevel"], c.coins);
        EXPECT_EQ(TimesLogged("'MoneyAmount'") + TimesLogged("balance of"), lines + (c.said ? 1 : 0));
        if (c.said) {
            EXPECT_EQ(TimesLogged(c.said), 1);
        }
        session.Quit();
        // Reading a balance must not write it back, even when the game plays with another value.
        EXPECT_EQ(raw.Row("MoneyAmount"), row);
    }

    // A restart keeps the balance rounded, and held at nothing all the same.
    storeBalance("-5.7");
    StartOnStore();
    Play("tap Settings\ntap RestartLevel\nwait 1");
    EXPECT_EQ(TimesLogged("is negative"), 0);
    EXPECT_EQ(Stored()["CoinsOfLevel"], 0);
    EXPECT_EQ(ShownBalance(), "0");

    // Only play stores a balance in place of the one that was no number.
    storeBalance("'lots'");
    StartOnStore();
    // Three figures come free, and the fourth at a price.
    for (const char* cell : {"1,1", "7,1", "1,4"}) Play(fmt::format("drag slot:2 cell:{}\nwait 1.5", cell));
    Play("expect table.0.lock == coins\ndrag slot:0 cell:6,8\nwait 1.5");
    const int coins = MoneyData::Coins();
    // The price depends on the deal, so the test asks just for less than the default 200, then
    // holds the label and the row to whatever is left.
    EXPECT_LT(coins, 200);
    EXPECT_EQ(ShownBalance(), std::to_string(coins));
    session.Quit();
    EXPECT_EQ(raw.Row("MoneyAmount"), fmt::format("real {}.0", coins));
}

// If the debt were kept, a reward of 150 on a balance of -5 would leave 145, and on -3e9 it would
// vanish altogether.
TEST_F(StoredProgressTest, PlayStartsANegativeStoredBalanceFromNothingAndTheFirstCoinsEarnedCountInFull) {
    constexpr int Reward = 150;
    design.WinCoinsAmount = Reward;
    // With a single wave, the first battle won also wins the level and pays the reward.
    design.WaveInfos.resize(1);
    for (const char* stored : {"-5", "-3e9"}) {
        SCOPED_TRACE(stored);
        Put("MoneyAmount", stored);
        raw.Delete("previous_game");
        raw.Put("Level", std::to_string(Level));
        StartOnStore();
        EXPECT_EQ(MoneyData::Amount(), 0);
        EXPECT_TRUE(MoneyData::IsEnough(0));
        EXPECT_FALSE(MoneyData::IsEnough(1));

        // The one wave's enemies are struck down as they come, and the win pays the first coins of the run.
        Play("drag slot:2 cell:1,1\nwait 1.5");
        StartBattle();
        ASSERT_TRUE(session.Until(
            [&] {
                // The loop runs over a copy, so a hit that changes the spawner's own list cannot
                // upset it. The condition is evaluated again as the game goes on, which also
                // catches enemies that come later.
                for (const Ref<Enemy>& enemy : std::vector(EnemySpawner::enemies)) {
                    if (enemy) enemy->GetDamage(1e6f, BulletType::usual, false);
                }
                return playtest::Phase() == "won";
            },
            60));
        Play("until panels has WinPanel within 5\nwait 1");
        EXPECT_EQ(MoneyData::Amount(), Reward);
        EXPECT_EQ(ShownBalance(), std::to_string(Reward));
        session.Quit();
        EXPECT_EQ(raw.Row("MoneyAmount"), fmt::format("real {}.0", Reward));
    }
}

}  // namespace
}  // namespace game
