/*
 * Checks that broken level files and tables are refused with a message that points to the fault,
 * and that the rules read a board the same way as the game plays it. The LevelFile tests work on
 * text alone: SampleLevel applies changes to a sound record, and FirstFault parses the result and
 * returns the first complaint. The LevelFilesTest ones write into a copy of the assets, then start
 * the game or run the content check. The assets folder is a global setting, which the fixture sets
 * before a check and clears at the end.
 */
#include "engine/math/Random.h"
#include "game/levels/LevelMap.h"
#include "game/levels/LevelRules.h"
#include "game/paths/MyPath.h"
#include "playtest/CheckContent.h"
#include "support/AssetsCopy.h"
#include "support/GameTest.h"
#include "support/SampleLevel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::SampleLevel;

/// The sample's first entrance, sending one group in one wave.
std::string OneGroup(std::string_view group) {
    // Returns a member without the braces of the object around it, so that callers can join it
    // with others before wrapping it. Doubled braces are literal ones to fmt; the single pair
    // takes the group.
    return fmt::format(R"("WaveInfos": [{{"entrances": [{{"StartIndex": [4, 9], "SpawnInfos": [{}]}}]}}])", group);
}

// Trouble comes in two forms, a thrown AssetError or a list of broken rules, and both end up as
// plain text, with an empty string for a sound level. Exceptions of other types pass through,
// which the mangling test relies on.
std::string FirstFault(const std::string& text) {
    try {
        const auto faults = LevelRules::Faults(LevelFiles::Parse(text, "x.json"), "x.json");
        return faults.empty() ? "" : faults.front().what();
    } catch (const AssetError& error) {
        return error.what();
    }
}

class LevelFilesTest : protected testing_support::AssetsCopy, public testing_support::GameTest {
protected:
    LevelFilesTest() : GameTest({.assetsFolder = Path()}) {}
    // Runs before the AssetsCopy base is destroyed, so the global folder stops pointing at the
    // copy while the copy still exists.
    ~LevelFilesTest() override { assets::SetFolder({}); }

    std::vector<std::string> AllContentFaults() {
        assets::SetFolder(Path());
        std::vector<std::string> texts;
        for (const AssetError& fault : playtest::CheckContent().faults) texts.push_back(fault.what());
        return texts;
    }

    /// Without those about the levels that the test did not write.
    std::vector<std::string> ContentFaults() {
        std::vector<std::string> texts = AllContentFaults();
        // Goes by the end of the message, not by a level number, so faults inside a level that was
        // written are kept.
        std::erase_if(texts, [](const auto& text) { return text.ends_with(".json: is missing"); });
        return texts;
    }
};

TEST(LevelFile, OmittedFieldsHaveTheirDefaults) {
    const LevelInfo level =
        LevelFiles::Parse(R"({"WaveInfos": [{}], "CellInfos": [{"enemyInfos": [{"EnemyType": "Soldier4"}]}]})", "x");
    EXPECT_EQ(level.GridSize, Vec2(10, 10));
    EXPECT_EQ(level.WaveInfos.at(0).CoinsAmount, 100);
    EXPECT_EQ(level.CellInfos.at(0).enemyInfos.at(0).EnemyType, EnemyType::Soldier4);
}

TEST(LevelFile, AFaultNamesTheFileTheFieldAndTheReason) {
    EXPECT_EQ(FirstFault(SampleLevel()), "");
    EXPECT_THAT(FirstFault("{\n\"AimIndex\": [1,}"), HasSubstr("x.json: parse error at line 2"));
    EXPECT_EQ(FirstFault(R"({"AimIndex": [1, 1], "AimIndex": [2, 2]})"), "x.json: AimIndex: is given twice");

    // Members to change in the sample, and a part of the expected message. Just the first fault is
    // compared, so a change must not trip an earlier rule. 4000000000 is a whole number but does
    // not fit a 32-bit int. An obstacle at [4, 8] blocks the sample's entrance at [4, 9].
    const std::pair<const char*, const char*> cases[] = {
        {R"("Obstacle": [])", "x.json: Obstacle: unknown field"},
        {R"("AimIndex": [1.5, 1])", "AimIndex[0]: expected a whole number"},
        {R"("AimIndex": [4000000000, 1])", "AimIndex[0]: must be from"},
        {R"("FiguresPool": ["Figure14"])", R"(FiguresPool[0]: "Figure14" is not one of)"},
        {R"("GridSize": [13, 8])", "GridSize: must be"},
        {R"("AimIndex": [8, 1])", "AimIndex: the castle"},
        {R"("Obstacles": [[4, 2]])", "Obstacles[0]: lies under the castle"},
        {R"("Obstacles": [[4, 8]])", "WaveInfos[0].entrances[0].StartIndex: has no route"},
        {R"("IsHardLevel": true, "IsBonusLevel": true)", "IsBonusLevel:"},
        {R"("FiguresPool": [])", "FiguresPool: must not be empty"},
        {R"("Figures": [{"figuresType": ["Figure1"]}])", "Figures[0].figuresType:"},
        {R"("CellInfos": [{"pos": [9, 5]}])", "CellInfos[0].pos: lies off the board"},
        {R"("CellInfos": [{"pos": [5, 5]}, {"pos": [5, 5]}])", "CellInfos[1].pos: the cell is already taken"},
        {R"("CellInfos": [{"pos": [5, 5]}, {"CellType": "Fire", "pos": [6, 5]}])", "listed first"},
        {R"("CellInfos": [{"CellType": "Portal", "pos": [5, 5]}])", "exactly two"},
        {R"("CellInfos": [{"CellType": "Gate", "pos": [5, 5], "amountGate": -1.5}])", "CellInfos[0].amountGate:"},
        {R"("CellInfos": [{"CellType": "Gate", "pos": [5, 8], "amountGate": 2}])", "has no route"},
        {R"("CellInfos": [{"CellType": "EnemyCannon", "pos": [8, 5], "enemyInfos": [{"EnemyAmount": 1}]}])",
         "beside the first route"},
        {R"("WaveInfos": [{}])", "WaveInfos[0].entrances: a wave needs an entrance"},
        {R"("WaveInfos": [{"entrances": [{"StartIndex": [0, 9]}]}])", "corner"},
        {R"("WaveInfos": [{"entrances": [{"StartIndex": [1, 9]}, {"StartIndex": [5, 5]}]}])", "all on the rim"},
        {R"("WaveInfos": [{"entrances": [{"StartIndex": [1, 9]},
             {"StartIndex": [2, 9], "SpawnInfos": [{"EnemyInfos": [{"Amount": 2}], "SpawnRate": 1}]}]}])",
         "entrances[1].SpawnInfos: lasts longer"},
        {R"("WaveInfos": [{"entrances": [{"StartIndex": [1, 9]}]},
             {"entrances": [{"StartIndex": [2, 9]}, {"StartIndex": [3, 9]}]}])",
         "WaveInfos[1].entrances: a wave adds at most one"},
        {R"("GridSize": [12, 6], "WaveInfos": [{"entrances": [{"StartIndex": [7, 3]}]}],
            "CellInfos": [{"CellType": "Portal", "pos": [12, 3]}, {"CellType": "Portal", "pos": [1, 6]}])",
         "lead-in lands on a portal"},
    };
    for (const auto& [changes, fault] : cases) {
        EXPECT_THAT(FirstFault(SampleLevel(fmt::format("{{{}}}", changes))), HasSubstr(fault));
    }
}

TEST(LevelFile, NumbersThatCannotMakeAPlayableLevelAreRefused) {
    const std::string group = "WaveInfos[0].entrances[0].SpawnInfos";
    // Limits cover single values and their sums: 600 + 600 = 1200 enemies exceed 1000 though
    // either entry passes, and 1000 enemies sent 1 s apart leave 999 gaps, hence 999 s. 3e38 still
    // fits a float and fails the range check, while 1e39 overflows it and gets a message of its
    // own.
    const std::pair<std::string, std::string> cases[] = {
        {OneGroup(R"({"EnemyInfos": [{"Amount": 1000000}], "SpawnRate": 0})"),
         group + "[0].EnemyInfos[0].Amount: must be at most 1000"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 2000000000}], "SpawnRate": 1})"),
         group + "[0].EnemyInfos[0].Amount: must be at most 1000"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 600}, {"Type": "Soldier1", "Amount": 600}]})"),
         "WaveInfos[0]: sends 1200 enemies; at most 1000"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 2}], "SpawnRate": 3e38})"),
         group + "[0].SpawnRate: must be at most 30"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 2}], "SpawnRate": 1e39})"), group + "[0].SpawnRate: is too large"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 2}], "DelayBeforeNext": 1e30})"),
         group + "[0].DelayBeforeNext: must be at most 60"},
        {OneGroup(R"({"EnemyInfos": [{"Amount": 1000}], "SpawnRate": 1})"),
         group + ": sends its last enemy after 999 s; at most 600 s"},
        {R"("WinCoinsAmount": -100000)", "WinCoinsAmount: must be from 0 to 10000"},
        {R"("WinCoinsAmount": 2147483647)", "WinCoinsAmount: must be from 0 to 10000"},
        {R"("LoseCoinsAmount": -1)", "LoseCoinsAmount: must be from 0 to 10000"},
        {R"("CellInfos": [{"CellType": "EnemyCannon", "pos": [5, 5], "enemyInfos": [{"EnemyAmount": 2000000000}]}])",
         "CellInfos[0].enemyInfos[0].EnemyAmount: must be at most 100"},
    };
    for (const auto& [changes, fault] : cases) {
        EXPECT_EQ(FirstFault(SampleLevel(fmt::format("{{{}}}", changes))), "x.json: " + fault) << changes;
    }
    // The bounds themselves are allowed.
    EXPECT_EQ(FirstFault(SampleLevel(fmt::format(
                  R"({{"WinCoinsAmount": 10000, "LoseCoinsAmount": 10000, {}}})",
                  OneGroup(R"({"EnemyInfos": [{"Amount": 1000}], "SpawnRate": 0.6, "DelayBeforeNext": 60})")))),
              "");
}

TEST(LevelFile, AMangledFileIsAcceptedOrRefusedWithAReason) {
    const std::string sound = SampleLevel(R"({"Obstacles": [[7, 7]], "CellInfos": [
        {"CellType": "Gate", "pos": [6, 5], "amountGate": 2},
        {"CellType": "Portal", "pos": [1, 6]}, {"CellType": "Portal", "pos": [8, 2]}]})");
    ASSERT_EQ(FirstFault(sound), "");
    const std::array noise{"0", "9", "-", "-7", "1e30", "2147483647", ".5", "[]", "null", "\"", "}", "\xff"};
    // The fixed seed repeats the same texts on each run, so a failing round can be reproduced.
    Random random(3);
    const auto placeIn = [&](const auto& items) -> std::size_t {
        return random.Range(0, static_cast<int>(items.size()));
    };
    int refused = 0;
    constexpr int Rounds = 3000;
    for (int round = 0; round < Rounds; ++round) {
        std::string text = sound;
        const std::size_t number = text.find_first_of("0123456789", placeIn(text));
        // Three rounds in four aim at the first digit at or after a random place, where the noise
        // is more likely to leave readable JSON with an odd value. Rounds 0, 4, 8 and so on, and
        // places with no digit after them, hit the random place itself.
        const std::size_t at = round % 4 == 0 || number == text.npos ? placeIn(text) : number;
        // Range leaves out its upper end, so 0 or 1 characters are replaced: the noise is either
        // inserted or takes the place of one character.
        text.replace(at, random.Range(0, 2), noise.at(placeIn(noise)));
        // FirstFault turns an AssetError into text, so an exception that gets here is of another
        // kind and fails the round.
        EXPECT_NO_THROW(refused += !FirstFault(text).empty()) << text;
    }
    // Both outcomes must occur, or the noise was too harsh or too mild to tell anything.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(Rounds)));
}

TEST_F(LevelFilesTest, TheGameRefusesToStartWithABadLevel) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"FiguresPool": []})", "levels/002.json: FiguresPool: must not be empty"},
        {fmt::format("{{{}}}", OneGroup(R"({"EnemyInfos": [{"Amount": 1000000}], "SpawnRate": 0})")),
         "levels/002.json: WaveInfos[0].entrances[0].SpawnInfos[0].EnemyInfos[0].Amount: must be at most 1000"},
    };
    // Level 1 stays sound, so the refusal shows that a start checks more than the first level.
    WriteLevel(1, SampleLevel());
    for (const auto& [changes, fault] : cases) {
        WriteLevel(2, SampleLevel(changes));
        EXPECT_THAT([&] { session.Start(); }, testing::ThrowsMessage<AssetError>(testing::StrEq(fault)));
    }
}

TEST_F(LevelFilesTest, ABrokenTableStopsTheGameAndTheContentCheckWithOneLine) {
    const std::string enemies = assets::Read("enemies.json");
    auto fastEnemies = nlohmann::json::parse(enemies);
    fastEnemies["Soldier5"]["Speed"] = 3e38;
    auto towers = nlohmann::json::parse(assets::Read("towers.json"));
    towers["Cannon"]["Levels"][0]["Damage"] = -1;
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"enemies.json", enemies.substr(0, enemies.size() / 2), "enemies.json: parse error"},
        {"enemies.json", fastEnemies.dump(), "enemies.json: Soldier5.Speed: must be from 0.1 to 10"},
        {"services.json", "[]", "services.json: expected an object"},
        {"towers.json", towers.dump(), "towers.json: Cannon.Levels[0].Damage: must be above 0"},
        {"figures.json", R"({"figures": 1})", "figures.json: figures: expected a list"},
    };
    for (const auto& [file, text, fault] : cases) {
        const std::string sound = assets::Read(file);
        Write(file, text);
        EXPECT_THAT(ContentFaults(), ElementsAre(testing::StartsWith(fault)));
        // Written after the content check, which would report the sample as unfit for level 1 and
        // so add a second fault. It is removed below for the same reason, before the next round.
        WriteLevel(1, SampleLevel());
        EXPECT_THAT([&] { session.Start(); }, testing::ThrowsMessage<AssetError>(testing::StartsWith(fault)));
        std::filesystem::remove(Path() / LevelFiles::NameOf(1));
        Write(file, sound);
    }
    EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(LevelFilesTest, TheRouteOnPaperIsTheRouteInPlay) {
    Random random(7);
    // Counts just the boards that pass the rules; a rejected draw is repeated with the same count.
    for (int compared = 0; compared < 12;) {
        auto changes = nlohmann::json::parse(R"({"Obstacles": [], "CellInfos": []})");
        const auto anyCell = [&] { return nlohmann::json{random.Range(1, 9), random.Range(3, 9)}; };
        for (int i = 0; i < 10; ++i) changes["Obstacles"].push_back(anyCell());
        // Gives 0 for even counts and 2 for odd ones, so half of the 12 boards have a pair of
        // portals.
        for (int i = 0; i < compared % 2 * 2; ++i) {
            changes["CellInfos"].push_back({{"CellType", "Portal"}, {"pos", anyCell()}});
        }
        const std::string text = SampleLevel(changes.dump());
        if (!FirstFault(text).empty()) continue;
        ++compared;

        WriteLevel(1, text);
        StartLevel(5);
        const LevelMap map(*LevelFiles::All().front());
        // GetPath runs from the castle out to the entrance, so it is read backwards to match the
        // map. Its first cell is then the lead-in, which RouteFrom leaves out.
        Route played(MyPath::GetPath(0).rbegin(), MyPath::GetPath(0).rend());
        played.erase(std::unique(played.begin(), played.end()), played.end());
        EXPECT_EQ(played.front(), map.LeadInOf({4, 9}));
        EXPECT_EQ(Route(played.begin() + 1, played.end()), map.RouteFrom({4, 9})) << text;
        session.Quit();
    }
}

TEST_F(LevelFilesTest, ARouteMayLeaveThroughTheEntranceBesideItsOwn) {
    // [4, 8] blocks the way straight in from [4, 9], which is refused as having no route when that
    // entrance stands alone. The second entrance at [5, 9] offers a way round.
    const std::string text = SampleLevel(
        R"({"Obstacles": [[4, 8]], "WaveInfos": [{"entrances": [{"StartIndex": [4, 9]}, {"StartIndex": [5, 9]}]}]})");
    ASSERT_EQ(FirstFault(text), "");
    WriteLevel(1, text);
    StartLevel(5);
    EXPECT_EQ(Route(MyPath::GetPath(0).rbegin() + 1, MyPath::GetPath(0).rend()),
              LevelMap(*LevelFiles::All().front()).RouteFrom({4, 9}));
}

TEST_F(LevelFilesTest, TheContentCheckKnowsWhatEachPlaceInTheCampaignNeeds) {
    // The entrance [0, 4] and the castle [2, 1] both lie below 5 in the second coordinate, so a
    // route can reach the castle without stepping on the mine at [3, 5].
    const char* mineLesson = R"({"CellInfos": [{"CellType": "Mine", "pos": [3, 5]}], "AimIndex": [2, 1], "Obstacles":
        [[1, 5], [2, 5], [4, 5], [5, 5], [6, 5], [7, 5]], "WaveInfos": [{"entrances": [{"StartIndex": [0, 4]}]},
        {"entrances": [{"StartIndex": [0, 4]}]}]})";
    // Level number, changes to the sample and part of the one fault expected. The unchanged sample
    // is enough to fail on levels that demand something special, such as 1, 4, 10 and 14.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "{}", "levels/001.json: GridSize: the lesson needs [5, 8]"},
        {4, "{}", "enemies to keep coming"},
        {7, R"({"CellInfos": [{"CellType": "Spike", "pos": [2, 5]}]})", "comes before its lesson on level 40"},
        {10, "{}", "needs Mine at [3, 5]"},
        {10, mineLesson, "needs a route over [3, 5]"},
        {10, R"({"CellInfos": [{"CellType": "Mine", "pos": [3, 5]}], "Obstacles": [[3, 7]]})", "cell [3, 7] free"},
        {11, R"({"CellInfos": [{"CellType": "Freeze", "pos": [2, 5]}]})", "an easy level of its own"},
        {14, "{}", "IsHardLevel: must be true"},
        {71, "{}", "levels are named"},
    };
    for (const auto& [number, changes, fault] : cases) {
        WriteLevel(number, SampleLevel(changes));
        EXPECT_THAT(ContentFaults(), ElementsAre(HasSubstr(fault))) << number;
        std::filesystem::remove(Path() / LevelFiles::NameOf(number));
    }

    // Level 12 accepts the same record that level 11 refuses.
    WriteLevel(12, SampleLevel(R"({"CellInfos": [{"CellType": "Freeze", "pos": [2, 5]}]})"));
    EXPECT_THAT(ContentFaults(), IsEmpty());
    EXPECT_THAT(AllContentFaults(), testing::Contains("levels/070.json: is missing"));
}

TEST_F(LevelFilesTest, TheContentCheckReadsTheOtherAssetsToo) {
    auto figures = nlohmann::json::parse(std::ifstream(Path() / "figures.json"));
    figures["figures"][14]["Cells"] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    Write("figures.json", figures.dump());
    Write("enemies.json", "{}");
    Write("sprites/broken.svg", "no picture");
    // One pass reports all three, so a broken file does not stop the check from reading on.
    EXPECT_THAT(ContentFaults(), ElementsAre(HasSubstr("figures.json: figures[14].Cells"), HasSubstr("enemies.json"),
                                             HasSubstr("sprites/broken.svg")));
}

TEST_F(LevelFilesTest, TheContentCheckWeighsTheTowers) {
    auto towers = nlohmann::json::parse(std::ifstream(Path() / "towers.json"));
    // Both values are positive numbers; the faults come from weighing them against something else,
    // not from their own range.
    towers["Cannon"]["BulletSpeed"] = 1;
    towers["Tesla"]["Damage"] = 0.1;
    Write("towers.json", towers.dump());
    EXPECT_THAT(ContentFaults(), ElementsAre(HasSubstr("does not outrun"), HasSubstr("Tesla.Damage: is no step up")));
}

}  // namespace

}  // namespace game
