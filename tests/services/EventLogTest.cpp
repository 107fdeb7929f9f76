/*
 * Writes numbered events to a log and reads its files back, then checks that a log which cannot be
 * written complains once.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "playtest/TemporaryFolder.h"
#include "services/local/EventLog.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using EventLogTest = testing_support::CheckedTest;

TEST_F(EventLogTest, KeepsTheNewestLinesWholeWithinTwiceItsCap) {
    const playtest::TemporaryFolder folder;
    const engine::World world({.saveFolder = folder.Path()});
    EventLog log("events.jsonl", 500);
    // The line break must be escaped to keep a record on one line, and \xff is not valid UTF-8.
    for (int i = 0; i < 100; ++i) log.Append("Tick", {{"n", i}, {"text", "line\nbreak \xff"}});

    std::vector<int> kept;
    // The older file comes first, so the numbers ascend.
    for (const char* name : {"events.jsonl.1", "events.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(folder.Path() / name), 500u);
        std::ifstream file(folder.Path() / name);
        for (std::string line; std::getline(file, line);) kept.push_back(nlohmann::json::parse(line).at("n"));
    }
    EXPECT_EQ(kept.back(), 99);
    // No gaps: from 80 on, 20 lines must remain.
    EXPECT_EQ(kept.front() + std::ssize(kept), 100);
}

TEST_F(EventLogTest, AFailedWriteWarnsOnce) {
    const engine::World world({.saveFolder = "/dev/null/nowhere"});
    EventLog log("events.jsonl");
    for (int i = 0; i < 3; ++i) log.Append("Tick", {{"n", i}});
    EXPECT_EQ(TimesLogged("Couldn't write"), 1);
}

}  // namespace

}  // namespace services
