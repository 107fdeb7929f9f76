/*
 * Checks how saved values and the comma-separated list of their keys, itself kept under "keys",
 * end up in the settings. The tests write through DataSaver and often read the raw settings text,
 * so they pin the stored format as well as the results.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "services/storage/DataSaver.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using testing::ElementsAre;
using DataSaverTest = testing_support::EngineTest;

struct Record {
    int Wave = 0;
    std::vector<float> Prices;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, Wave, Prices)

TEST_F(DataSaverTest, TheRegistryKeepsItsOrderAndIsStoredWithTheNextSave) {
    settings::SetString("keys", "old,,older");
    DataSaver::Save("a", 1);
    DataSaver::Save("b", "text");
    DataSaver::Save("a", 2.5f);
    EXPECT_EQ(settings::GetString("keys"), "old,older,a,b");
    EXPECT_EQ(DataSaver::Load<std::string>("b"), "text");

    // The stored list still names the deleted key until a later save. Saving "a" again then puts
    // it behind "b", which shows that it had left the list in between.
    DataSaver::Delete("a");
    EXPECT_FALSE(DataSaver::Has("a"));
    EXPECT_EQ(settings::GetString("keys"), "old,older,a,b");
    DataSaver::Save("a", true);
    DataSaver::DeleteKeyContains("old");
    EXPECT_EQ(settings::GetString("keys"), "b,a");
    EXPECT_THAT(DataSaver::FindKeys(""), ElementsAre("b", "a"));
}

TEST_F(DataSaverTest, FlagsAndCounters) {
    EXPECT_TRUE(DataSaver::Load<bool>("missing"));
    DataSaver::Add("two", 0, 2);
    // The stored 2 reads as false, not as the default.
    EXPECT_FALSE(DataSaver::Load("two", true));
    DataSaver::Decrement("debt");
    EXPECT_EQ(DataSaver::Load<int>("debt"), -1);
    // 2 - 5 would be -3; the last argument stops it at 0.
    DataSaver::Decrease("two", 0, 5, true);
    EXPECT_EQ(DataSaver::Load("two", 9), 0);

    EXPECT_THROW(DataSaver::Increment(""), std::invalid_argument);
    EXPECT_FALSE(DataSaver::Has(""));
    EXPECT_THAT(DataSaver::GetAllKeys(), ElementsAre("two", "debt"));
}

TEST_F(DataSaverTest, ARecordReadsBackAndAnUnreadableOneCountsAsAbsent) {
    const Record record{3, {0.5f, 120}};
    DataSaver::Save("game", record);
    EXPECT_EQ(settings::GetString("game"), R"({"Prices":[0.5,120.0],"Wave":3})");
    EXPECT_EQ(DataSaver::Load("game", Record{}), record);

    for (const char* spoilt : {R"({"Wave":3,"Pri)", "", "[1]", R"({"Wave":"three","Prices":[]})"}) {
        DataSaver::Save("game", spoilt);
        // Each failed read calls the fallback and logs again, hence four messages below.
        EXPECT_EQ(DataSaver::Load<Record>("game", [] { return Record{7}; }).Wave, 7) << spoilt;
    }
    EXPECT_EQ(TimesLogged("Couldn't read the stored record 'game'"), 4);
}

}  // namespace

}  // namespace services
