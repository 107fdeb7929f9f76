/*
 * Starts the whole game through a session and checks how it gets into play when remote values are
 * present, late, broken or missing. SetRemoteConfig writes the values that the local config
 * serves, and the conditions of the local config, suite and store make them slow or make them
 * fail. A stored variant goes before the remote values and decides the scene, the switches and the
 * reported cohort. Settings outlive Quit, so a later Start on the same session finds what an
 * earlier one stored.
 */
#include "content/scenes/Scenes.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "game/flow/EventsManager.h"
#include "game/flow/GameManager.h"
#include "game/paths/MyPath.h"
#include "services/boot/FirebaseInitializationWaiter.h"
#include "services/boot/Variant.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalStore.h"
#include "services/local/LocalSuite.h"
#include "services/remote/FirebaseManager.h"
#include "services/store/ShopManager.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Reports.h"

namespace content {
namespace {

using nlohmann::json;
using Failure = IRemoteConfig::FailureReason;

// Searches the roots in order and gives the first match, or null when no root holds one.
template <class T>
Ref<T> FindInScene() {
    for (const Ref<Object>& root : Object::Roots()) {
        if (const Ref<T> found = root->GetInChildren<T>(true)) return found;
    }
    return nullptr;
}

class BootTest : public testing_support::GameTest {
protected:
    static constexpr int Level = 5;

    // Comes before any start, so that the game finds the level in its settings.
    BootTest() { session.Set("Level", Level); }

    static std::string Key() { return FirebaseInitializationWaiter::VariantKey(); }
    static FirebaseManager& Remote() { return *FirebaseManager::Instance; }

    /// The fetch is held up until the loader's setting has been changed.
    void StartWithoutPopup(Failure failure = Failure::None) {
        session.Start([&] { LocalRemoteConfig::conditions = {.fetchSeconds = 2, .fetchFailure = failure}; });
        FindInScene<FirebaseInitializationWaiter>()->ShowPopup = false;
        ASSERT_TRUE(session.Until(playtest::IsInLevel));
    }

    testing_support::Reports analytics{session, "analytics.jsonl"};
};

TEST_F(BootTest, AFirstStartIsInPlayAtOnceAndABrokenFileDoesNotHoldItUp) {
    // The text stops in the middle of a value, so the file as a whole cannot be parsed.
    SetRemoteConfig("{\"new_blocks_rv\": tru");
    session.Start();
    ASSERT_TRUE(session.Until(playtest::IsInLevel));
    EXPECT_LT(Time::UnscaledNow(), 0.2);
    EXPECT_EQ(scenes::ActiveName(), ControlScene);
    EXPECT_FALSE(settings::Has(Key()));
    // False although the fallback is true, so the value comes from neither the broken file nor the
    // fallback.
    EXPECT_FALSE(Remote().GetBool("new_blocks_rv", true));
    EXPECT_TRUE(analytics.Take("AbCohort").empty());
}

TEST_F(BootTest, AStoredVariantChoosesSceneSwitchesAndCohortWithoutWaiting) {
    SetRemoteConfig(R"({"new_blocks_rv": true, "booster_with_money": false})");
    // Case and a suffix do not keep a variant from being recognised, and an empty setting counts
    // as control.
    const struct {
        const char* stored;
        bool isB;
        const char* cohort;
        const char* code;
    } cases[] = {
        {"VariantB_test", true, "variantB", "b"}, {"variantc", false, "variantC", "c"}, {"", false, "control", "m"}};
    for (const auto& [stored, isB, cohort, code] : cases) {
        SCOPED_TRACE(stored);
        session.Set(Key(), stored);
        session.Start([] { LocalRemoteConfig::conditions.fetchSeconds = 2; });
        // The fetch takes 2 seconds, so being in play within 0.1 shows that the start did not wait
        // for it.
        ASSERT_TRUE(session.Until(playtest::IsInLevel, 0.1f));
        // Lets the fetch arrive, and the restart then gives the remote values a chance to take
        // over. They must not: the file turns new_blocks_rv on and booster_with_money off, and
        // neither setting may win against the stored variant.
        session.Wait(3);
        GameManager::Instance->Restart();
        session.Wait(1);
        EXPECT_EQ(Variant::IsB, isB);
        EXPECT_EQ(GameManager::Instance->GetVersionCode(), code);
        EXPECT_FALSE(Remote().GetBool("new_blocks_rv", true));
        // Variant C is the one case with this switch on, although the file turns it off.
        EXPECT_EQ(Remote().GetBool("booster_with_money", false), *code == 'c');
        const json expected{{"event", "AbCohort"}, {"experimentName", "difficulty_and_offers"}, {"cohort", cohort}};
        // One report for the whole start, in spite of the restart.
        EXPECT_EQ(analytics.Take("AbCohort"), std::vector{expected});
        session.Quit();
    }
}

TEST_F(BootTest, WithoutThePopupTheVariantAtHandIsStored) {
    const struct {
        const char* remote;
        Failure failure;
        const char* stored;
    } cases[] = {{"variantb", Failure::None, "variantb"},
                 {"abc", Failure::None, "control"},
                 {"variantb", Failure::Error, "control"}};
    for (const auto& [remote, failure, stored] : cases) {
        SetRemoteConfig(json{{"experiment_variant", remote}}.dump());
        StartWithoutPopup(failure);
        // An unknown name and a failed fetch both end in control, and control is also what gets
        // stored.
        EXPECT_EQ(settings::GetString(Key()), stored);
        EXPECT_EQ(Variant::IsB, std::string(stored) == "variantb");
        // Otherwise the next case would start with a stored variant instead of its remote one.
        settings::Delete(Key());
        session.Quit();
    }
}

TEST_F(BootTest, AVariantFromTheSaveFolderIsWrittenOutAndCutShortInTheLog) {
    // Lower case already, as the game reads a variant.
    const std::string variant = "\x1b]0;title\a" + std::string(5000, 'v');
    // The cut comes after 40 characters of the original: 10 of the title sequence and 30 of the
    // 5000. Control characters are written out as escapes, and the extra length of these does not
    // count.
    const std::string shown = R"(\x1b]0;title\x07)" + std::string(30, 'v') + "...";
    // Received, and then stored for the next start.
    SetRemoteConfig(json{{"experiment_variant", variant}}.dump());
    StartWithoutPopup();
    EXPECT_EQ(TimesLogged("Got key: '" + shown + "', saved"), 1);
    session.Quit();
    session.Start();
    // This start takes the variant from the settings, so the messages below come from the stored
    // text, not from a fetched one.
    ASSERT_TRUE(session.Until(playtest::IsInLevel, 0.1f));
    EXPECT_EQ(TimesLogged("Variant key: '" + shown + "'"), 1);
    EXPECT_EQ(TimesLogged("Using " + shown + " as variant"), 1);
    EXPECT_GE(TimesLogged("(original: " + shown + ")"), 1);
    EXPECT_GE(TimesLogged("Couldn't find version for " + shown + ", retrieving control"), 1);
    EXPECT_EQ(TimesLogged("\x1b"), 0);
    EXPECT_EQ(TimesLogged("\a"), 0);
    // 31 in a row would mean that some message holds more of the variant than the cut allows.
    EXPECT_EQ(TimesLogged(std::string(31, 'v')), 0);
}

TEST_F(BootTest, EveryRetryTimesOutAgainUntilTheServiceRecovers) {
    session.Start([] { LocalRemoteConfig::conditions = {.lacksDependencies = true, .fetchSeconds = 9}; });
    LocalRemoteConfig::conditions.fetchFailure = Failure::Throttled;
    Play("until panels has NoInternet within 6");
    LocalRemoteConfig::conditions.lacksDependencies = false;
    Play("tap Retry\nwait 1\nexpect panels lacks NoInternet\nuntil panels has NoInternet within 6");
    ASSERT_TRUE(Remote().IsFetchingData());
    Play("tap Retry\nwait 1\nuntil panels has NoInternet within 6");
    // Two retries but one fetch: it takes 9 seconds and was still running at the second tap, which
    // waits for it instead of starting another.
    EXPECT_EQ(TimesLogged("Fetching data..."), 1);
    EXPECT_EQ(TimesLogged("Fetch throttled until"), 1);
    LocalRemoteConfig::conditions = {};
    // With the conditions reset, the next retry gets its values almost at once.
    Play("tap Retry\nuntil phase == preparation within 0.2");
}

TEST_F(BootTest, LateValuesCloseThePopupByThemselves) {
    session.Start([] { LocalRemoteConfig::conditions.fetchSeconds = 8; });
    // There is no tap here. The popup comes while the fetch of 8 seconds is still running, and the
    // values take it away when they arrive.
    Play("until panels has NoInternet\nuntil phase == preparation within 3");
}

TEST_F(BootTest, WithoutTheSuiteARetryLeadsThroughTheLoadingScene) {
    session.Start([] { LocalSuite::conditions.absent = true; });
    Play("until panels has NoInternet\ntap Retry\nwait 1");
    // Without the suite a retry does not fetch in place but goes back to the loading scene, where
    // the wait begins again.
    EXPECT_EQ(scenes::ActiveName(), LoadingScene);
    Play("until panels has NoInternet within 11");
    LocalSuite::conditions = {.readyAfter = 2};
    // The suite is ready after 2 seconds and the game is in play by 2.5, so the wait ends with the
    // suite and not at its time limit.
    Play("tap Retry\nuntil phase == preparation within 2.5");
}

TEST_F(BootTest, LiveValuesAreTypedAndFollowTheFile) {
    SetRemoteConfig(R"({"experiment_variant": "variantA", "up": 7.9, "down": -2.9, "huge": 1e12, "word": "seven"})");
    StartLevel(Level);
    // Numbers are cut towards zero, 7.9 to 7 and -2.9 to -2. 1e12 is held at the largest int
    // instead of overflowing, and a word that is no number gives the fallback.
    EXPECT_EQ(Remote().GetInt("up", 1), 7);
    EXPECT_EQ(Remote().GetInt("down", 1), -2);
    EXPECT_EQ(Remote().GetInt("huge", 1), std::numeric_limits<int>::max());
    EXPECT_EQ(Remote().GetDouble("word", 1.5), 1.5);
    EXPECT_TRUE(Remote().GetBool("unknown", true));
    EXPECT_EQ(TimesLogged("not found in firebase remote config"), 2);
    // The file has a variant but no experiment name yet, so no cohort is reported.
    EXPECT_TRUE(analytics.Take("AbCohort").empty());

    for (const char* name : {"spring", "summer"}) {
        SetRemoteConfig(json{{"experiment_variant", "variantA"}, {"experiment_name", name}, {"up", 3}}.dump());
        // Gives the running game time to notice the changed file.
        session.Wait(1.2f);
    }
    EXPECT_EQ(Remote().GetInt("up", 1), 3);
    const json expected{{"event", "AbCohort"}, {"experimentName", "spring"}, {"cohort", "variantA"}};
    // The report goes out when a name first arrives, and the later change to summer adds no second
    // one.
    EXPECT_EQ(analytics.Take("AbCohort"), std::vector{expected});

    Remote().EnableManualMode("test");
    Remote().SetManualData({{"word", "true"}});
    // The text "true" does not count as a switch that is on.
    EXPECT_FALSE(Remote().GetBool("word", false));
    // Manual data takes the place of the file's values, so the 3 from the file gives way to the
    // fallback.
    EXPECT_EQ(Remote().GetInt("up", 1), 1);
    // This key is in neither the manual data nor the latest file, and still the empty fallback is
    // not used.
    EXPECT_EQ(Remote().GetString("new_blocks_rv", ""), "False");
}

TEST_F(BootTest, ATesterSwitchesToVariantBOnAClearedBoard) {
    StartLevel(Level);
    // Puts a figure on the board, without which the check for an empty board below would prove
    // nothing.
    testing_support::PlaceAnywhere(session, "slot:0");
    Play("expect controls lacks VersionB");
    // A tap in each corner, going round the screen of 1080 by 1920, comes before QaLevels can be
    // tapped.
    Play("tap px:10,10\ntap px:10,1910\ntap px:1070,1910\ntap px:1070,10\ntap QaLevels\nwait 0.5");
    Play("tap VersionB\nwait 1\nexpect phase == preparation");
    EXPECT_TRUE(Variant::IsB);
    EXPECT_TRUE(MyPath::GetFigures().empty());
    // The variant has changed already, and the scene is checked after the next restart.
    Play("restart");
    EXPECT_EQ(scenes::ActiveName(), VariantBScene);
}

TEST_F(BootTest, OnlyACompletedPurchaseIsReported) {
    const auto buy = [&](const char* product) {
        FindInScene<ShopManager>()->Buy(product);
        session.Step(2);
        // Take hands over just the new reports: the second purchase further down again finds its
        // own at index 0.
        return analytics.Take("InAppPurchase");
    };
    StartLevel(Level, [] { LocalStore::conditions.failsToStart = true; });
    EXPECT_TRUE(buy("starter_pack").empty());
    LocalStore::conditions = {.cancelsPurchases = true};
    // The store failed to start above, so the game is restarted before the cancelled purchase is
    // tried.
    GameManager::Instance->Restart();
    session.Wait(1);
    EXPECT_TRUE(buy("starter_pack").empty());
    LocalStore::conditions = {};
    EXPECT_TRUE(buy("no_such_pack").empty());
    // One message for each purchase that came to nothing: store not started, purchase cancelled,
    // product unknown.
    EXPECT_EQ(TimesLogged("The purchase of"), 3);

    json purchase = buy("starter_pack").at(0);
    // Each purchase has an ID of its own, so the ID is checked here and then removed before the
    // exact comparison.
    EXPECT_NE(purchase.at("transactionID"), buy("starter_pack").at(0).at("transactionID"));
    purchase.erase("transactionID");
    EXPECT_EQ(purchase, R"({
        "event": "InAppPurchase", "purchaseName": "Starter Pack Bought", "productID": "starter_pack",
        "spent": {"type": "EUR", "amount": 0.99},
        "received": {"name": "Received a Pack of:", "type": "EUR", "amount": 1500},
        "purchaseLocation": "store_money_tab", "receiptStatus": "Success", "isTestPurchase": false,
        "additionalData": {"ProductID": "starter_pack", "ProductName": "Starter Pack", "Cost": 0.99,
                           "ProductDescription": "A head start for new builders", "CurrencyCode": "EUR"}})"_json);
}

}  // namespace
}  // namespace content
