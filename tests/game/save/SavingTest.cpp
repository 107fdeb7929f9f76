#include "game/save/Saving.h"
#include "playtest/Stage.h"

namespace game {
namespace {

TEST(Saving, AFullRecordReadsBackAsItWasWritten) {
    const std::string text = playtest::CrowdedRecord(40).ToJson();
    EXPECT_EQ(Saving::FromJson(text).ToJson(), text);
}

}  // namespace
}  // namespace game
