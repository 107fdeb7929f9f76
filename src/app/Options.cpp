/*
 * Turns the command line into `Arguments`, or into an exit status when the game is not to start.
 * The parser reports help, version and mistakes alike by throwing, and `Answer` sorts them by exit
 * code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/BuildInfo.h"

namespace app {

std::optional<int> ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::ostream& out,
                                  std::ostream& err) {
    // Named here, so that the usage line reads the same from wherever the program is started.
    CLI::App options("Brickhold: build a maze of towers, and hold the castle", "brickhold");
    options.set_version_flag("--version", std::string("Brickhold ") + engine::build::Version);
    // Kept as text: `ParseScreenSize` checks it later, in `Play`, so a malformed size ends with
    // status 1 and not `UsageStatus`.
    options.add_option("--size", arguments.size, "Window size (default: the tallest that fits)")->type_name("WxH");
    options.add_option("--save-dir", arguments.saveFolder, "Save folder (default: in your data folder)")
        ->type_name("DIR");
    options.add_option("--assets", arguments.assetsFolder, "Assets folder")->type_name("DIR");
    options.add_flag("--verbose", arguments.verbose, "Log messages as well as warnings and errors");
    try {
        options.parse(argc, argv);
        // Options that were not given leave the defaults in `arguments` as they were.
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return Answer(options, error, out, err);
    }
}

int Answer(CLI::App& command, const CLI::ParseError& error, std::ostream& out, std::ostream& err) {
    // Help and the version are successes, and print themselves.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return command.exit(error, out, err);
    err << command.get_name() << ": " << error.what() << '\n'
        << CLI::Formatter().make_usage(&command, command.get_name());
    // Replaces the parser's own code for the error, so every mistake gives the same status.
    return UsageStatus;
}

}  // namespace app
