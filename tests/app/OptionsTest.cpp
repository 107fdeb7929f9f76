/*
 * Runs the command line parser on word lists and checks its status, its two output streams and the
 * parsed arguments. Parse does the plumbing for both tests: it adds a program name, calls
 * ParseArguments and gathers the results in an Outcome. An empty status means that the game should
 * start, while a number is the exit status to end with.
 */
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
    Arguments arguments;
};

Outcome Parse(std::vector<const char*> words) {
    // The program name carries a folder on purpose: messages are expected to begin with
    // "brickhold: ", without the path.
    words.insert(words.begin(), "/some/where/brickhold");
    Outcome outcome;
    std::ostringstream out, err;
    outcome.status = ParseArguments(static_cast<int>(words.size()), words.data(), outcome.arguments, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

TEST(OptionsTest, AMistakeGivesItsReasonAndTheUsageLineAndStatusTwo) {
    // In order: an unknown long option, an unknown short one, a stray word, a missing value, a
    // value for a plain switch, and an option given twice.
    const std::vector<std::vector<const char*>> mistakes{
        {"--bogus"}, {"-x"}, {"level5"}, {"--size"}, {"--verbose=maybe"}, {"--save-dir", "/a", "--save-dir", "/b"}};
    for (const auto& words : mistakes) {
        const Outcome outcome = Parse(words);
        EXPECT_EQ(outcome.status, UsageStatus) << words.front();
        EXPECT_TRUE(outcome.err.starts_with("brickhold: ")) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with("\nUsage: brickhold [OPTIONS]\n")) << outcome.err;
        // Exactly two line ends means one line for the reason and one for the usage, so the reason
        // itself may not break across lines.
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 2) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_NE(Parse({"--bogus"}).err.find("--bogus"), std::string::npos);
}

TEST(OptionsTest, HelpAndVersionSucceedAndGoodOptionsStartTheGame) {
    const Outcome help = Parse({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--save-dir DIR"), std::string::npos) << help.out;
    const Outcome version = Parse({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("Brickhold ")) << version.out;

    const Outcome play = Parse({"--size", "540x960", "--save-dir", "/tmp/saves", "--verbose"});
    EXPECT_EQ(play.status, std::nullopt) << play.err;
    EXPECT_EQ(play.arguments.size, "540x960");
    EXPECT_EQ(play.arguments.saveFolder, "/tmp/saves");
    EXPECT_TRUE(play.arguments.verbose);
    // Joining the streams checks both at once: a good command line prints nothing.
    EXPECT_EQ(play.out + play.err, "");
}

}  // namespace
}  // namespace app
