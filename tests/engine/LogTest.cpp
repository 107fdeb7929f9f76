#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LogTest, AStoredTextIsWrittenOutWhereATerminalWouldActOnItAndCutBetweenCharacters) {
    const std::string first(39, 'a'), both = std::string(38, 'a').append("\xc3\xa9");
    const std::string cut = std::string(first).append(
                          "\xc3\xa9"
                          "b"),
                      shortened = std::string(first).append("...");
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\x1b[2J\a", "\\x1b[2J\\x07"},
        {"del\x7f", "del\\x7f"},
        // The control sequence introducer of the second set, as UTF-8 and as a byte of its own.
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},
        {"\x9b"
         "2J",
         "\\x9b2J"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
        {"cut \xc3", "cut \\xc3"},
        // Forty bytes would end inside the last of these characters.
        {cut, shortened},
        {both, both},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(log::Printable(text), shown) << text;
}

}  // namespace
}  // namespace engine
