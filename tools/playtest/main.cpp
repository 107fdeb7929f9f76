/*
 * Turns a command line into one run of a playtest command. The options write into a single
 * Arguments, and parsing itself calls the chosen subcommand's callback, so the whole run happens
 * inside `tool.parse`. The command's result comes back through `succeeded`. After a parse without
 * error, main returns 0 only if the command succeeded and the engine counted no exception.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Options.h"
#include "app/ScreenSize.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

// CLI11 keeps references to these fields, so the object has to outlive the parse.
struct Arguments {
    SessionOptions session;
    AutoplayOptions autoplay;
    bool verbose = false;
    // Shared by bench, gallery and script; just one subcommand runs, so they do not clash.
    std::filesystem::path path;
    MonkeyOptions monkey;
    bool succeeded = false;
};

void AddCommonOptions(CLI::App& tool, Arguments& arguments) {
    SessionOptions& session = arguments.session;
    tool.add_option("--seed", session.seed, "Seed of the random streams");
    tool.add_option("--assets", session.assetsFolder, "Assets folder");
    tool.add_option("--save-dir", session.saveFolder, "Save folder (default: a throwaway one)");
    tool.add_option_function<std::string>(
        "--size", [&](const std::string& text) { session.screenSize = app::ParseScreenSize(text); },
        "Screen size, WxH");
    tool.add_flag("--verbose", arguments.verbose, "Log messages as well as warnings and errors");
}

CLI::App& AddCommand(CLI::App& tool, Arguments& arguments, const char* name, const char* help,
                     std::function<bool()> run) {
    // `run` is captured by value because the parameter is gone when the callback runs, while
    // `arguments` lives on in main.
    return *tool.add_subcommand(name, help)->callback([&arguments, run] {
        // Set here and not earlier, as `--verbose` is known only once the options are parsed.
        engine::log::SetThreshold(arguments.verbose ? engine::log::Level::Message : engine::log::Level::Warning);
        arguments.succeeded = run();
    });
}

void AddAutoplayOptions(CLI::App& command, AutoplayOptions& options) {
    // "--levels 3-7" is split at the dash into firstLevel 3 and lastLevel 7. The lambda is copied
    // into the option, but its reference still leads to main's Arguments.
    const auto setLevels = [&](std::pair<int, int> range) { std::tie(options.firstLevel, options.lastLevel) = range; };
    command.add_option_function<std::pair<int, int>>("--levels", setLevels, "First and last level, as A-B")
        ->delimiter('-')
        ->check(CLI::PositiveNumber)
        ->required();
    // The check admits two names, so whatever is not "lazy" is "good".
    command
        .add_option_function<std::string>("--player", [&](const std::string& name) { options.lazy = name == "lazy"; })
        ->check(CLI::IsMember({"good", "lazy"}));
    command.add_option("--attempts", options.attempts, "Most attempts at a level")->check(CLI::PositiveNumber);
    command.add_option("--references", options.references,
                       "Write the mazes' measures in the form of path_references.json");
}

void AddCommands(CLI::App& tool, Arguments& a) {
    const auto autoplay = [&] { return RunAutoplay(a.session, a.autoplay); };
    AddAutoplayOptions(AddCommand(tool, a, "autoplay", "Plays levels", autoplay), a.autoplay);
    AddCommand(tool, a, "bench", "Times the largest battle", [&] {
        return RunBench(a.session, a.path);
    }).add_option("--picture", a.path, "Also save the last frame as a PNG file");
    CLI::App& monkey = AddCommand(tool, a, "monkey", "Plays at random, and checks that the level can still end",
                                  [&] { return RunMonkey(a.session, a.monkey); });
    monkey.add_option("--level", a.monkey.level, "The level to play")->check(CLI::PositiveNumber);
    monkey.add_option("--minutes", a.monkey.minutes, "Game minutes to play for")->check(CLI::PositiveNumber);
    monkey.add_option("--pictures", a.monkey.pictures, "Folder for a picture of every failed game");
    AddCommand(tool, a, "gallery", "Takes pictures of everything", [&] { return RunGallery(a.session, a.path); })
        .add_option("DIR", a.path)
        ->required();
    AddCommand(tool, a, "script", "Runs a file of steps", [&] { return RunScript(a.session, a.path); })
        .add_option("FILE", a.path)
        ->required();
    AddCommand(tool, a, "check-content", "Validates the assets", [&] { return RunCheckContent(a.session); });
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    try {
        playtest::Arguments arguments;
        CLI::App tool("Plays Brickhold without a window, by pointer and key events alone", "playtest");
        // Fallthrough hands options that a subcommand does not know to the tool, so that "bench
        // --seed 3" works as well as "--seed 3 bench".
        tool.require_subcommand(1)->fallthrough();
        playtest::AddCommonOptions(tool, arguments);
        playtest::AddCommands(tool, arguments);
        // CLI11 reports a request for help as a ParseError too, and that derives from
        // std::runtime_error: without this inner catch, help would be logged as an error and end
        // with 1.
        try {
            tool.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app::Answer(tool, error, std::cout, std::cerr);
        }
        return arguments.succeeded && engine::ExceptionCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        engine::log::Error("{}", error.what());
        return 1;
    }
}
