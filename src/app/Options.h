#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace app {

/// What the command line of the game asks for.
struct Arguments {
    std::string size;
    std::filesystem::path saveFolder;
    std::filesystem::path assetsFolder;
    bool verbose = false;
};

/// A command line that cannot be played.
inline constexpr int UsageStatus = 2;

/// Fills `arguments` and returns nothing when the game is to start. Otherwise it has printed the help, the version or
/// what is wrong with the usage line, and returns the status to exit with: 0, or `UsageStatus` for a mistake.
std::optional<int> ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::ostream& out,
                                  std::ostream& err);

/// Prints what a command line that `command` could not parse asks for, and returns the status to exit with: the help
/// or the version with 0, or what is wrong and the usage line with `UsageStatus`.
int Answer(CLI::App& command, const CLI::ParseError& error, std::ostream& out, std::ostream& err);

}  // namespace app
