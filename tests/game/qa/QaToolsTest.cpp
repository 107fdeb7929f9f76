/*
 * Drives the hidden tools for testers through taps, holds and the clipboard, and checks what they
 * change in the game. Tapping the corners or holding the areas turns on GameManager's Debuggable,
 * which brings up the controls for coins, levels, overlays and layouts. The layout tests feed
 * LevelParser both good and broken text and compare its Obstacles, the text on show and the number
 * of log lines. Most tests therefore begin with OpenPanel, while some call the parser directly.
 */
#include <random>

#include "engine/input/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/MoneyData.h"
#include "game/levels/LevelRules.h"
#include "game/qa/LevelParser.h"
#include "game/save/SaveManager.h"
#include "services/qa/FirebaseVersionDeterminerActivator.h"
#include "services/qa/PointersHandler.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using LevelRules::LargestBoard;
using testing::ElementsAre;

class QaToolsTest : public testing_support::BoardTest {
protected:
    void SetUp() override { StartOn(Fixture("portal_wall")); }

    /// The corners by the keys that lie in them on a number pad; 5 is the middle of the top edge.
    void TapCorners(std::string_view keys) {
        // Points lie 10 pixels inside a screen of 1080 by 1920, with y counted from the bottom.
        const std::map<char, Vec2> points{
            {'1', {10, 10}}, {'7', {10, 1910}}, {'9', {1070, 1910}}, {'3', {1070, 10}}, {'5', {540, 1910}}};
        for (const char key : keys) session.Tap(points.at(key));
    }

    void OpenPanel() {
        TapCorners("1793");
        Play("tap QaLevels\nwait 0.5");
    }

    // Searches the roots in order and returns the first match. It throws when there is none, so a
    // renamed object fails with its name instead of through a null reference.
    static Object& Named(std::string_view name) {
        for (const Ref<Object>& root : Object::Roots()) {
            if (const Ref<Object> found = root->Find(name)) return *found;
        }
        throw std::runtime_error(fmt::format("Nothing is named {}", name));
    }

    static bool IsOn() { return GameManager::Instance->Debuggable; }
};

TEST_F(QaToolsTest, OnlyTheUnbrokenSequenceUnlocksAndOnlyForThisRun) {
    // The wrong order, a stray tap and a false start. The last one ends in 1793 and still fails,
    // because the second 1 breaks the sequence without counting as the start of a new one. Each
    // attempt must also leave nothing behind that would spoil the correct one below.
    for (const char* keys : {"1739", "17593", "171793"}) {
        TapCorners(keys);
        EXPECT_FALSE(IsOn()) << keys;
    }
    Play("expect controls lacks QaLevels\nexpect controls lacks QaCoins");
    TapCorners("1793");
    EXPECT_TRUE(IsOn());

    // The corners leave the controls in them working, and the mode outlasts the scene.
    Play("tap Settings\ntap RestartLevel\nwait 1\nexpect controls has QaLevels");
    EXPECT_TRUE(IsOn());
    // A restart of the app ends the mode, whereas restarting the level above did not.
    Play("restart\nuntil phase == preparation\nwait 1\nexpect controls lacks QaLevels");
    EXPECT_FALSE(IsOn());
}

TEST_F(QaToolsTest, HoldingUnlocksOnceEveryAreaWasHeldLongEnough) {
    Instantiate("Gesture", [](Object& root) {
        // Sorted high so that the areas lie over the game's own canvases and receive the touches.
        root.Add<Canvas>().sortingOrder = 100;
        auto& activator = root.Add<FirebaseVersionDeterminerActivator>();
        activator.UseHolding = true;
        for (const float x : {0.25f, 0.75f}) {
            Object& area = root.AddChild("Area");
            RectTransform::Of(area).SetAnchors({x, 0.5f}, {x, 0.5f});
            RectTransform::Of(area).SetAnchoredPosition({});
            area.Add<Image>();
            activator.Pointers.emplace_back(area.Add<PointersHandler>());
        }
    });
    // Gives the new objects a frame before the first touch.
    session.Step();
    const auto hold = [&](float x, float seconds) {
        session.Press({x, 960});
        session.Wait(seconds);
        session.Release();
    };
    // The anchors at a quarter and three quarters of the width are x = 270 and x = 810. Holding
    // the first area twice does not stand in for the second, and two holds of 4.8 seconds do not
    // add up to a long one.
    hold(270, 5.1f);
    hold(270, 5.1f);
    hold(810, 4.8f);
    hold(810, 4.8f);
    EXPECT_FALSE(IsOn());
    hold(810, 5.1f);
    EXPECT_TRUE(IsOn());
}

TEST_F(QaToolsTest, CheatsSetTheCoinsAndJumpToALevel) {
    // Both values differ from what the jump should leave, so the checks after it cannot pass by
    // chance.
    LevelData::SetAvaibleLevel(10);
    GameManager::reviveCount = 1;
    OpenPanel();
    // The second cheat leaves the sum at 100000, which shows that the coins are set and not added.
    Play("tap GetAllCoins\nexpect coins == 100000\ntap CloseQa\ntap QaCoins\nexpect coins == 100000");
    Play("tap QaLevels\nwait 0.5\ntap Level5\nwait 1\nexpect level == 5\nexpect controls has QaLevels");
    EXPECT_EQ(LevelData::AvaibleLevel(), 5);
    EXPECT_EQ(GameManager::reviveCount, 0);

    // Dragging from one level button to another scrolls the list and must not count as a tap. The
    // one "Start" in the log comes from the jump to level 5.
    Play("tap QaLevels\nwait 0.5\nexpect controls lacks Level50\ndrag Level25 Level4\nwait 2");
    EXPECT_EQ(TimesLogged("Start"), 1);
    Play("expect level == 5\nexpect controls lacks Level1");
}

TEST_F(QaToolsTest, CheatedCoinsReachTheStoredLevel) {
    LevelInfo level = Fixture("portal_wall");
    // A second wave, a copy of the first, keeps the level going after the battle, so there is a
    // stored level for the cheats to change.
    level.WaveInfos.push_back(level.WaveInfos.at(0));
    StartOn(level);
    Play("drag slot:0 cell:5,2\nwait 1\nset BTN 1\ntap Battle\nwait 1\nuntil phase == preparation\nwait 2");
    TapCorners("1793");
    for (const char* cheat : {"tap QaCoins", "tap QaLevels\nwait 0.5\ntap GetAllCoins"}) {
        // Puts the stored sum back before each cheat, or the second would pass on the result of
        // the first.
        MoneyData::Set(250);
        SaveManager::SaveLevelCoins();
        Play(cheat);
        EXPECT_EQ(SaveManager::TryLoad().value().CurrentCoins, 100000) << cheat;
    }
}

TEST_F(QaToolsTest, OverlaysFollowTheBoard) {
    OpenPanel();
    // The grid button is a toggle, so three taps go on, off and on again.
    Play("tap ShowPathGrid\ntap ShowPathGrid\ntap ShowPathGrid\ntap ShowDifficulty\ntap CloseQa\nwait 1");
    EXPECT_EQ(Named("Ratio").Get<Label>()->text, "Difficulty: 100%");

    const Object& overlay = Named("PathOverlay");
    ASSERT_EQ(overlay.ChildCount(), MyPath::_sizeY);
    // Rows are indexed by y and cells by x. Label 0 shows the value of the cell and label 1 its
    // coordinates.
    const auto shown = [&](Vec2i cell, int line) {
        return overlay.Child(cell.y).Child(cell.x).Child(line).Get<Label>()->text;
    };
    for (int y = 0; y < MyPath::_sizeY; ++y) {
        ASSERT_EQ(overlay.Child(y).ChildCount(), MyPath::_sizeX);
        for (int x = 0; x < MyPath::_sizeX; ++x) EXPECT_EQ(shown({x, y}, 1), fmt::format("{}x{}", x, y));
    }
    EXPECT_EQ(shown({0, 0}, 0), "-1");
    // Changes the grid behind the overlay's back; one step later the label must show the new
    // value.
    MyPath::SetIndex({1, 2}, 5);
    session.Step();
    EXPECT_EQ(shown({1, 2}, 0), "5");
}

constexpr std::string_view Layout = R"({"Locations": [{"X": 3, "Y": 7}, {"X": 0, "Y": 1}]})";

TEST_F(QaToolsTest, ALayoutGoesThroughTheClipboardAndOtherTextImportsNothing) {
    OpenPanel();
    LevelParser& parser = *Named("Layout").Get<LevelParser>();
    const std::vector<Vec2i>& obstacles = parser.Obstacles;
    const auto paste = [&](std::string_view text) {
        session.SetClipboard(std::string(text));
        parser.Parse();
    };
    // None of these is a complete layout. The one whose second location lacks Y shows that a good
    // first entry is not kept, and the last nests 30000 brackets, which could exhaust the stack of
    // a parser that recurses without a limit.
    const std::vector<std::string> others{"",
                                          "hunter2",
                                          "[]",
                                          "{}",
                                          R"({"Locations": null})",
                                          R"({"Locations": [{"X": 1, "Y": 1}, {"X": 2}]})",
                                          R"({"Locations": [{"X": 1.5, "Y": 1}]})",
                                          R"({"Locations": [{"X": 99999999999, "Y": 1}]})",
                                          std::string(30000, '[') + std::string(30000, ']')};
    for (const std::string& text : others) {
        // Fills the obstacles first, so that an empty list afterwards proves the bad text cleared
        // them.
        paste(Layout);
        paste(text);
        EXPECT_TRUE(obstacles.empty()) << text.substr(0, 60);
    }
    EXPECT_EQ(TimesLogged("no obstacle layout"), std::ssize(others));
    // The clipboard may hold something private, so refused text must not be repeated in the log.
    EXPECT_EQ(TimesLogged("hunter2"), 0);

    paste(Layout);
    // The button pastes the same layout a second time, and two obstacles, not four, show that an
    // import replaces the list.
    Play("tap PasteLayout");
    EXPECT_THAT(obstacles, ElementsAre(Vec2i(3, 7), Vec2i(0, 1)));
    Play("tap CopyLayout");
    EXPECT_EQ(device::ClipboardText(), R"("Obstacles": [[3, 7], [0, 1]])");
}

/// Every cell of the largest board's path grid, written out as an editor that puts each number on a line of its own.
std::string LargestLayout() {
    std::vector<std::string> locations;
    // The path grid has a border of one cell on each side of the board, hence the 2 added to both
    // sizes. As y runs fastest, the text starts with 0, 0 and 0, 1.
    for (int x = 0; x < LargestBoard.x + 2; ++x) {
        for (int y = 0; y < LargestBoard.y + 2; ++y) {
            locations.push_back(
                fmt::format("        {{\n            \"X\": {},\n            \"Y\": {}\n        }}", x, y));
        }
    }
    return fmt::format("{{\n    \"Locations\": [\n{}\n    ]\n}}\n", fmt::join(locations, ",\n"));
}

/// As short as a layout of `count` locations can be written.
std::string TightLayout(int count) {
    // The opening takes 14 bytes and so does each location with its comma. The last comma becomes
    // the closing bracket and a brace follows, so the length is 14 * count + 15. Needs a count of
    // at least 1, or the opening bracket itself would be overwritten.
    std::string text = R"({"Locations":[)";
    for (int i = 0; i < count; ++i) text += R"({"X":1,"Y":2},)";
    text.back() = ']';
    return text + "}";
}

TEST_F(QaToolsTest, ALayoutAsLongAsTheLargestBoardIsPastedAndALongerTextIsRefusedAtOnce) {
    OpenPanel();
    const std::vector<Vec2i>& obstacles = Named("Layout").Get<LevelParser>()->Obstacles;
    const std::string& shown = Named("LayoutText").Get<Label>()->text;
    // The largest count whose text stays under MaxTextBytes; one more location brings it to the
    // limit or past it.
    const int tightest = static_cast<int>((LevelParser::MaxTextBytes - 16) / 14);
    const struct {
        std::string text;
        int imported;
        std::string_view shownStart;
    } cases[] = {
        {LargestLayout(), (LargestBoard.x + 2) * (LargestBoard.y + 2), R"("Obstacles": [[0, 0], [0, 1], )"},
        {TightLayout(tightest), tightest, R"("Obstacles": [[1, 2], [1, 2], )"},
        {TightLayout(tightest + 1), 0, R"("Obstacles": [])"},
        {TightLayout(200000), 0, R"("Obstacles": [])"},
    };
    for (const auto& [text, imported, shownStart] : cases) {
        session.SetClipboard(text);
        const auto start = std::chrono::steady_clock::now();
        Play("tap PasteLayout\nwait 0.5");
        // Half a second of play with a refusal, or with an import that takes 0.15 s in a release build and up to fifty
        // times that with the sanitizers. Before the length was checked, the longest text took minutes.
        const auto bound = imported == 0 ? std::chrono::seconds(5) : std::chrono::seconds(30);
        EXPECT_LT(std::chrono::steady_clock::now() - start, bound) << text.size() << " bytes";
        // The refused texts come after an import, so 0 also shows that the earlier obstacles were
        // dropped.
        EXPECT_EQ(std::ssize(obstacles), imported) << text.size() << " bytes";
        EXPECT_TRUE(shown.starts_with(shownStart)) << shown.substr(0, 60);
    }
    EXPECT_EQ(TimesLogged("bytes are more than any takes"), 2);
    EXPECT_EQ(TimesLogged("no obstacle layout"), 2);
}

TEST_F(QaToolsTest, AMangledLayoutIsImportedWholeOrRefused) {
    LevelParser& parser = *Named("Layout").Get<LevelParser>();
    // A fixed seed gives the same 500 texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    int imported = 0;
    constexpr int Rounds = 500;
    for (int round = 0; round < Rounds; ++round) {
        std::string text(Layout);
        for (unsigned edits = 1 + random() % 3; edits > 0; --edits) {
            const char anyByte = static_cast<char>(random());
            const char familiar = Layout[random() % Layout.size()];
            const std::size_t at = random() % text.size();
            const std::size_t removed = random() % 3;
            // Swaps 0 to 2 characters for one, so an edit can insert, replace or shorten. The text
            // never becomes empty, which keeps the remainder by its size valid. Three edits in
            // four use a character of the layout itself, as random bytes alone would rarely leave
            // anything that can be read.
            text.replace(at, removed, 1, random() % 4 == 0 ? anyByte : familiar);
        }
        session.SetClipboard(text);
        ASSERT_NO_THROW(parser.Parse()) << text;
        if (parser.Obstacles.empty()) continue;
        ++imported;
        // Each location opens one brace and the outer object one more: the unedited layout has 3
        // braces and 2 locations. A smaller list would mean that part of the text was dropped
        // silently.
        EXPECT_EQ(std::ssize(parser.Obstacles), std::ranges::count(text, '{') - 1) << text;
    }
    // Without at least one import the comparison in the loop would never have run.
    EXPECT_GT(imported, 0);
    // Each refusal is logged exactly once, and an import never logs one.
    EXPECT_EQ(TimesLogged("no obstacle layout"), Rounds - imported);
}

}  // namespace
}  // namespace game
