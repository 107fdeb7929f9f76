/*
 * Runs the game's spreadsheet import against a small HTTP server on this machine, and then tests
 * the conversion of sheets by itself. Example CSV files become sheets, which a test may edit; the
 * server wraps them in JSON, and the game fetches them after `StartImporting` has written its
 * settings and restarted it. `AwaitLog` steps the game until the outcome is logged, and the tests
 * then look at the levels and statistics in play. The server answers on threads of its own, so a
 * test sets its answers before it starts an import.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/math/Random.h"
#include "game/enemies/Enemy.h"
#include "game/levels/LevelRules.h"
#include "game/sheets/ConverterSheetData.h"
#include "game/towers/Cannon.h"
#include "support/Finger.h"
#include "support/GameTest.h"

namespace game {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// A space, an ampersand and a slash are written differently in a URL, a form and JSON, so the
// tests can look for the key in its escaped forms as well.
constexpr const char* ApiKey = "se cret&1/z";
constexpr int Level = 5;
// The win reward in the example level, by which `IsImported` knows it. This works as long as the
// game's own level 5 pays another sum.
constexpr int ImportedReward = 77;

Sheet ExampleSheet(const std::string& name);

/// The example with one cell's text replaced; rows and columns count from 0.
Sheet EditedSheet(const std::string& name, std::size_t row, std::size_t column, const std::string& text) {
    Sheet sheet = ExampleSheet(name);
    // Row 4 and column 1 are cell B5 in the spreadsheet. A place outside the example throws
    // instead of adding a cell.
    sheet.at(row).at(column) = text;
    return sheet;
}

// Splits at every comma and knows no quotes, so a cell of an example cannot hold a comma. An empty
// cell after the last comma is dropped, which can leave rows of different lengths. A file that
// cannot be opened gives an empty sheet.
Sheet ExampleSheet(const std::string& name) {
    std::ifstream file(assets::Folder() / "../docs/example-sheets" / (name + ".csv"));
    Sheet sheet;
    for (std::string line; std::getline(file, line);) {
        SheetRow& row = sheet.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) row.emplace_back(cell);
    }
    return sheet;
}

// Every cell must hold a text, as those of `ExampleSheet` do, since it is dereferenced unchecked.
// Numbers go out as JSON strings. The explicit arrays keep a row without cells as [] where a
// default value would be null.
std::string BodyOf(const Sheet& sheet) {
    json rows = json::array();
    for (const SheetRow& row : sheet) {
        json& cells = rows.emplace_back(json::array());
        for (const SheetCell& cell : row) cells.push_back(*cell);
    }
    return json{{"values", rows}}.dump();
}

/// The real game against a spreadsheet service on the loopback address.
class SheetImportTest : public testing_support::GameTest {
protected:
    SheetImportTest() {
        // The key is checked first, so a request without the right one gets 403 whatever it asks
        // for. After that `answerLevel` goes before `edited`, and `edited` before the examples,
        // where any other range that starts with "Level" gets the same level sheet.
        _server.Get("/v4/spreadsheets/doc 1/values/(.*)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        // The path is already decoded here, so the range compares as plain text,
                        // with its space and # sign.
                        const std::string range = request.matches[1];
                        if (request.get_param_value("key") != ApiKey) {
                            response.status = 403;
                        } else if (range == "Level #5!A:Z" && answerLevel) {
                            // Counted before the call, so the first attempt is number 1.
                            answerLevel(++levelRequests, response);
                        } else if (edited.contains(range)) {
                            response.body = BodyOf(edited.at(range));
                        } else {
                            response.body = BodyOf(ExampleSheet(range.starts_with("Level") ? "level" : range));
                        }
                    });
        // The system picks a free port. It is bound before the thread starts, so the number is
        // known by the time the settings are written.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        setenv("BRICKHOLD_SHEETS_KEY", ApiKey, 1);
        // Keeps a proxy set in the environment from taking the requests to the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
    }

    // The game goes first, while the server can still answer it. `stop` makes `listen_after_bind`
    // return, without which `join` would wait for ever, and a thread that was not joined would end
    // the program when destroyed.
    ~SheetImportTest() override {
        session.Quit();
        unsetenv("BRICKHOLD_SHEETS_KEY");
        _server.stop();
        _thread.join();
    }

    // Keys in `extra` replace whole entries, so a "levels" list given there takes the place of all
    // five names. A name's position in the list is its level number, which makes "Level #5!A:Z"
    // level 5.
    void StartImporting(const json& extra = json::object()) {
        json settings{{"id", "doc 1"},        {"address", fmt::format("http://127.0.0.1:{}/v4/spreadsheets/", _port)},
                      {"version", "cannon"},  {"levels", {"Level 1", "Level 2", "Level 3", "Level 4", "Level #5!A:Z"}},
                      {"enemies", "enemies"}, {"cannon", "cannon"}};
        settings.update(extra);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts again.
        std::ofstream(session.Options().saveFolder / "sheets.json") << settings;
        session.Quit();
        StartLevel(Level);
    }

    /// The network runs on real time and the game does not, so this gives both their due.
    void AwaitLog(const std::string& text, int times = 1) {
        // `times` counts from the start of the test, not from this call. The loop stops at that
        // many lines or more, and the assertion then also fails on a line too many. The deadline
        // is in real time, so a sync that never ends fails after a minute.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (TimesLogged(text) < times && std::chrono::steady_clock::now() < deadline) session.Step(30);
        ASSERT_EQ(TimesLogged(text), times) << text;
    }

    // `GetLevel` counts from 0.
    static bool IsImported() { return EnemySpawner::Instance->GetLevel(Level - 1).WinCoinsAmount == ImportedReward; }

    // Called on a server thread, so replace it while no request is being answered. Left empty,
    // level 5 is served like the other sheets.
    std::function<void(int attempt, httplib::Response&)> answerLevel;
    // Atomic because the server counts while the test reads and resets it.
    std::atomic<int> levelRequests = 0;
    std::map<std::string, Sheet> edited;  ///< By range, in place of the examples.

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// The level in play keeps its own reward when the sync ends, and the restart brings in the new
// data: two waves, exactly five levels, the cannon's damage and the enemies' health. The last
// count shows that the restart did not sync again.
TEST_F(SheetImportTest, AWholeSyncOutlivesTheReloadAndItsLevelIsPlayed) {
    session.Set("BTN", 1);
    StartImporting();
    AwaitLog("Sync completed successfully.");
    EXPECT_NE(EnemySpawner::GetWinMoneyAmount(), ImportedReward);
    Play("tap Settings\nwait 0.3\ntap RestartLevel\nwait 2\nexpect waves == 2");
    EXPECT_EQ(EnemySpawner::Instance->LevelsCount(), 5);
    EXPECT_EQ(playtest::TargetFigure("slot:0")->Cannon()->GetCurrentDamage(), 1.25f);

    testing_support::PlaceAnywhere(session, "slot:0");
    Play("tap Battle\nuntil enemies > 0");
    EXPECT_EQ(EnemySpawner::enemies.at(0)->GetHealth(), 2);
    Play("until wave == 2\ntap Battle\nuntil phase != battle");
    EXPECT_EQ(TimesLogged("Sync completed"), 1);
}

// The first refusal asks for 5 s. The second gives a date instead of a number, for which the game
// waits 60 s, and the third attempt succeeds. The two waits alone take 65 s on the game's clock.
TEST_F(SheetImportTest, ASelectedLevelArrivesAfterTheWaitsThatTheServiceAsksFor) {
    answerLevel = [](int attempt, httplib::Response& response) {
        response.status = attempt <= 2 ? 429 : 200;
        response.set_header("Retry-After", attempt == 1 ? "5" : "Fri, 31 Dec 1999 23:59:59 GMT");
        response.body = BodyOf(ExampleSheet("level"));
    };
    StartImporting({{"only", {Level}}});
    AwaitLog("Sync completed successfully.");
    EXPECT_EQ(TimesLogged("Waiting 5s before retry #1.") + TimesLogged("Waiting 60s before retry #2."), 2);
    EXPECT_GT(Time::Now(), 68);
    EXPECT_TRUE(IsImported());
    // With "only", the other levels stay, so there are more than the five that a whole sync
    // leaves.
    EXPECT_GT(EnemySpawner::Instance->LevelsCount(), 5);
}

// Each case is a status, a body and a part of the line it must log. Status 0 is never sent: it
// marks the case where the server answers too late.
TEST_F(SheetImportTest, AFailedLevelIsLoggedWithoutTheKeyAndReplacesNothing) {
    Sheet unplayable = ExampleSheet("level");
    // Row 18 and column 1 counted from 0 are cell B19, the one that the expected message names.
    unplayable.at(18).at(1) = "40|40";
    Sheet withoutEntrance = ExampleSheet("level");
    withoutEntrance.at(1).at(3) = "";
    const std::tuple<int, std::string, std::string> cases[] = {
        {500, "no key=se%20cret%261%2Fz or se cret&1/z", "(code 500)"},
        {429, "", "(code 429)"},
        {0, "", "(code 0): Timeout"},
        {200, "{\"values\": [[", "holds no values"},
        {200, "{\"values\": [1, 2]}", "not a list of rows"},
        {200, "{\"values\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "lacks the marker"},
        {200, BodyOf(unplayable), "Level #5!A:Z: AimIndex (cell B19): the castle's"},
        {200, BodyOf(withoutEntrance), "Level #5!A:Z: row 2, column 4"},
        {200, BodyOf(EditedSheet("level", 4, 1, "1000000")),
         "Level #5!A:Z: WaveInfos[0].entrances[0].SpawnInfos[0].EnemyInfos[0].Amount (cell B5): must be at most 1000"},
        {200, BodyOf(EditedSheet("level", 8, 1, "3e38")),
         "Level #5!A:Z: WaveInfos[0].entrances[0].SpawnInfos[0].SpawnRate (cell B9): must be at most 30"},
        {200, BodyOf(EditedSheet("level", 9, 1, "1e30")),
         "Level #5!A:Z: WaveInfos[0].entrances[0].SpawnInfos[0].DelayBeforeNext (cell B10): must be at most 60"},
        {200, BodyOf(EditedSheet("level", 16, 1, "2147483647")),
         "Level #5!A:Z: WinCoinsAmount (cell B17): must be from 0 to"},
        {200, BodyOf(EditedSheet("level", 17, 1, "-100000")),
         "Level #5!A:Z: LoseCoinsAmount (cell B18): must be from 0 to"},
        // A schedule is made of many cells, so it names none.
        {200, BodyOf(EditedSheet("level", 4, 1, "999")),
         "Level #5!A:Z: WaveInfos[0].entrances[0].SpawnInfos: sends its last enemy after 1002 s; at most 600 s"},
    };
    for (const auto& [status, body, expected] : cases) {
        // Status and body are copied into the function, so the server thread does not depend on
        // the loop's variables.
        answerLevel = [status = status, body = body](int, httplib::Response& response) {
            if (status == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.status = status;
            // Lets the retries after a 429 follow at once instead of after a minute.
            response.set_header("Retry-After", "0");
            response.body = body;
        };
        levelRequests = 0;
        StartImporting({{"only", {Level}}, {"timeout", status == 0 ? 0.1 : 30}});
        AwaitLog(expected);
        // The late answer sleeps for 300 ms against a timeout of 0.1 s. This longer wait lets it
        // finish before the next round replaces `answerLevel`.
        if (status == 0) std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(IsImported());
        if (status == 429) {
            // The first request and five retries, after which the game gives up.
            EXPECT_EQ(levelRequests, 6);
        }
    }
    // These four letters stay the same in the escaped forms of the key used here, so one search
    // covers them.
    EXPECT_EQ(TimesLogged("cret") + TimesLogged("Sync completed"), 0);
}

TEST_F(SheetImportTest, ARefusedAnswerIsLoggedShortAndWithoutTheKeyInAnyForm) {
    const std::string cut(300, 'a');  // Only this much of an answer reaches the log.
    const std::string pastTheCut(1 << 20, 'b');
    const std::string cases[] = {
        "se%20cret%261%2fz",
        "key=se+cret%261%2Fz&alt=json",
        R"({"error": "API key \"se cret\u00261\/z\" not valid"})",
        R"(se\u0020cret&1\u002Fz)",
        "%73%65 cret&1/z",
        cut.substr(0, 295) + "se cret&1/z" + pastTheCut,
        cut + pastTheCut,
    };
    // The log is not cleared between rounds, so the nth body is awaited as the nth line with this
    // code.
    for (int count = 1; const std::string& body : cases) {
        answerLevel = [&body](int, httplib::Response& response) {
            response.status = 500;
            response.body = body;
        };
        StartImporting({{"only", {Level}}});
        AwaitLog("(code 500)", count++);
        EXPECT_FALSE(IsImported());
    }
    EXPECT_EQ(TimesLogged("cret") + TimesLogged("%73%65"), 0);
    // The key is 11 characters long and starts at 295, so it runs past the cut at 300. Cutting
    // first would leave its first five characters in the log. It has to be masked whole, and the
    // bytes counted as left out are those behind it.
    EXPECT_EQ(TimesLogged("Response body: " + cut.substr(0, 295) + "***... (" + std::to_string(pastTheCut.size()) +
                          " bytes more)"),
              1);
    EXPECT_EQ(TimesLogged("Response body: " + cut + "... (" + std::to_string(pastTheCut.size()) + " bytes more)"), 1);
    EXPECT_EQ(TimesLogged("bbb"), 0);
}

// Drops the last enemy's row, writes a number with a decimal comma, which reads as 0, and puts a
// gate into level 2. One sync reports all three, so a bad sheet does not keep the others from
// being read.
TEST_F(SheetImportTest, BadStatisticsAreNamedAndRefusedAndAGateIsWarnedAbout) {
    (edited["enemies"] = ExampleSheet("enemies")).pop_back();
    (edited["cannon"] = ExampleSheet("cannon")).at(3).at(2) = "1,6";
    (edited["Level 2"] = ExampleSheet("level")).at(21).at(2) = "Gate";
    StartImporting();
    AwaitLog("enemies: Soldier5 has no row");
    AwaitLog("cannon: level 2 needs");
    AwaitLog("Level 2: the gate on 5|4 gets no amount");
    Play("tap Settings\nwait 0.3\ntap RestartLevel\nwait 2\nexpect waves == 2");
    // The enemy and cannon sheets were refused, so the cannon keeps a damage other than the
    // sheet's 1.25.
    EXPECT_NE(playtest::TargetFigure("slot:0")->Cannon()->GetCurrentDamage(), 1.25f);
    EXPECT_EQ(TimesLogged("Sync completed"), 0);
}

// Row 2 holds Soldier0, so row 2 and column 2 are its speed in C3. A speed of 0 and negative coins
// have messages of their own, apart from the one for the range.
TEST_F(SheetImportTest, EnemyStatisticsGoByTheBoundsOfTheEnemiesFile) {
    const std::tuple<std::size_t, std::size_t, const char*, const char*> cases[] = {
        {2, 2, "3e38", "enemies: Soldier0 Speed (cell C3): must be from 0.1 to 10"},
        {3, 2, "1e30", "enemies: Soldier1 Speed (cell C4): must be from 0.1 to 10"},
        {4, 2, "0.01", "enemies: Soldier2 Speed (cell C5): must be from 0.1 to 10"},
        {5, 1, "2000000", "enemies: Soldier3 Health (cell B6): must be from 1 to 1000000"},
        {6, 3, "1000", "enemies: Soldier4 Damage (cell D7): must be from 0 to 100"},
        {7, 2, "0", "enemies: Soldier5 needs a health and a speed above 0 (cell C8)"},
        {3, 4, "-1", "enemies: Soldier1 has negative damage or coins (cell E4)"},
    };
    for (const auto& [row, column, text, fault] : cases) {
        // Starts from a fresh example each time, so one cell alone is wrong.
        edited["enemies"] = EditedSheet("enemies", row, column, text);
        StartImporting();
        AwaitLog(fault);
    }
    EXPECT_EQ(TimesLogged("Sync completed"), 0);
}

// Places in the sheet count from the range's first cell. From C5, row 8 and column 4 lead to G13;
// from B2, row 4 and column 2 lead to D6.
TEST_F(SheetImportTest, ARefusedValueNamesItsCellCountedFromTheFirstCellOfItsRange) {
    // The second entrance of the second wave, in a level that the designer began at C5.
    edited["Level #5!C5:Z"] = EditedSheet("level", 8, 4, "3e38");
    edited["enemies!B2:F"] = EditedSheet("enemies", 4, 2, "0.01");
    StartImporting(
        {{"levels", {"Level 1", "Level 2", "Level 3", "Level 4", "Level #5!C5:Z"}}, {"enemies", "enemies!B2:F"}});
    AwaitLog("Level #5!C5:Z: WaveInfos[1].entrances[1].SpawnInfos[0].SpawnRate (cell G13): must be at most 30");
    AwaitLog("enemies!B2:F: Soldier2 Speed (cell D6): must be from 0.1 to 10");
    EXPECT_FALSE(IsImported());
}

// Columns go on from Z to AA and from ZZ to AAA: column 701 is ZZ, and one past ZZ is AAA. A range
// without a column starts at A, one without a row at 1, and small letters count as capitals. A
// quoted sheet name may itself hold an exclamation mark.
TEST(SheetLayoutTest, CellsAreNamedAsTheSpreadsheetShowsThem) {
    const std::tuple<const char*, SheetPlace, const char*> cases[] = {
        {"Level 2", {13, 3}, "D14"},    {"Level 2!C5:Z40", {8, 4}, "G13"}, {"Level 2!C:Z", {0, 0}, "C1"},
        {"Level 2!5:40", {1, 0}, "A6"}, {"Level 2!y3", {0, 2}, "AA3"},     {"'Wave 1!'!zz1", {0, 1}, "AAA1"},
        {"Level 2", {0, 701}, "ZZ1"},
    };
    for (const auto& [range, place, name] : cases) EXPECT_EQ(CellName(range, place), name) << range;
}

// A pair needs exactly one bar, or both halves are 0, while a bad half after a good one is 0 by
// itself. An integer cell does not accept 1.5, and an absent cell or column reads as 0.
TEST(SheetLayoutTest, CellsParseStrictlyAndOtherwiseReadAsZero) {
    const std::pair<const char*, Vec2i> pairs[] = {
        {" 3 | +4 ", {3, 4}}, {"3|x", {3, 0}}, {"3|4|5", {}}, {"34", {}}, {"", {}}};
    for (const auto& [text, pair] : pairs) EXPECT_EQ(ConverterSheetData::GetPairFromRow({text}, 0), pair) << text;
    const std::pair<const char*, float> decimals[] = {{"1.5", 1.5f}, {"1,5", 0}, {"-2", -2}, {"1e2", 100}, {"nan", 0}};
    for (const auto& [text, value] : decimals) EXPECT_EQ(ConverterSheetData::GetFloatFromRow({text}, 0), value) << text;
    EXPECT_EQ(ConverterSheetData::GetIntFromRow({"1.5", std::nullopt}, 0) + ConverterSheetData::GetIntFromRow({}, 3),
              0);
}

TEST(SheetLayoutTest, ColumnsBecomeWavesEntrancesAndGroups) {
    Sheet sheet = ExampleSheet("level");
    const LevelInfo level =
        ConverterSheetData::ConvertToLevelData({GoogleSheetRemoteConfig::EqualizeData(sheet)}).at(0);
    // Flattened to one line of text per group, so a mismatch prints the whole layout. The first
    // wave's two groups both start from x 3, the second wave's from 3 and 7.
    std::vector<std::string> groups;
    for (const WaveInfo& wave : level.WaveInfos) {
        for (const Entrances& entrance : wave.entrances) {
            for (const EnemySpawnInfo& group : entrance.SpawnInfos) {
                groups.push_back(fmt::format("{} coins, from {}, {} kinds every {}", wave.CoinsAmount,
                                             entrance.StartIndex.x, group.EnemyInfos.size(), group.SpawnRate));
            }
        }
    }
    EXPECT_THAT(groups, ElementsAre("40 coins, from 3, 1 kinds every 1", "40 coins, from 3, 2 kinds every 0.8",
                                    "60 coins, from 3, 2 kinds every 1", "60 coins, from 7, 1 kinds every 1"));
    EXPECT_EQ(level.CellInfos.at(2).enemyInfos.size(), 1u);
    EXPECT_THAT(level.Obstacles, ElementsAre(Vec2i(1, 4), Vec2i(7, 3)));
    EXPECT_EQ(level.Figures.at(1).figuresType.back(), FigurePrefabType::Figure6);
}

// Overwrites one to four cells with limits of int, broken numbers and marker words in the wrong
// places. Any outcome but a result or a runtime error fails the test.
TEST(SheetLayoutTest, AScrambledSheetIsConvertedOrRefusedAndNeverCrashesTheRules) {
    const char* const scraps[] = {"",
                                  "x",
                                  "-1",
                                  "3",
                                  "2147483647",
                                  "2147483647|2147483647",
                                  "-2147483648|0",
                                  "0|0",
                                  "1|1",
                                  "1e38",
                                  "Wave",
                                  "Figure Properties",
                                  "Portal",
                                  "Gate",
                                  "EnemyCannon"};
    // The fixed seed gives the same 2000 sheets in every run, so a failure can be repeated.
    Random random(7);
    int converted = 0;
    for (int round = 0; round < 2000; ++round) {
        Sheet sheet = ExampleSheet("level");
        // Done in place and before the changes, so that the scraps land in the evened sheet. The
        // upper bound of `Range` is left out, which keeps the picks below inside the sheet.
        GoogleSheetRemoteConfig::EqualizeData(sheet);
        for (int change = random.Range(1, 5); change > 0; --change) {
            SheetRow& row = sheet.at(random.Range(0, static_cast<int>(sheet.size())));
            row.at(random.Range(0, static_cast<int>(row.size()))) =
                scraps[random.Range(0, static_cast<int>(std::size(scraps)))];
        }
        try {
            // The faults themselves do not matter here, just that the rules come to an end on
            // whatever the converter let through.
            LevelRules::Faults(ConverterSheetData::ConvertToLevelData({sheet}).at(0), "sheet");
            ++converted;
        } catch (const std::runtime_error&) {
        }
    }
    // If nearly every sheet were refused, the rules would hardly be tried, so more than half must
    // get as far as them.
    EXPECT_GT(converted, 1000);
}

}  // namespace
}  // namespace game
