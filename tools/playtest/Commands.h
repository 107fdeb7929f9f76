#pragma once

#include <filesystem>

#include "playtest/Session.h"

/// The tool's commands. Each prints one JSON object a line and returns whether all went as expected.
namespace playtest {

struct MonkeyOptions {
    int level = 1;
    double minutes = 10;             ///< Of game time. The last game is played to its end.
    std::filesystem::path pictures;  ///< Unless empty, gets a picture of every failed game.
};

struct AutoplayOptions {
    int firstLevel = 1;
    int lastLevel = 1;
    int attempts = 3;  ///< For each level.
    bool lazy = false;
    std::filesystem::path references;  ///< Unless empty, gets the mazes that were built, for the analytics.
};

/// Plays level after level, trying a lost one again. The good player is expected to win them all.
bool RunAutoplay(const SessionOptions& options, const AutoplayOptions& autoplay);
/// A picture of every screen, skin and tower, on a phone of the session's size and on a tablet.
bool RunGallery(const SessionOptions& options, const std::filesystem::path& folder);
bool RunScript(const SessionOptions& options, const std::filesystem::path& file);
/// Validates everything in the assets folder.
bool RunCheckContent(const SessionOptions& options);
/// Times the largest battle. `picture`, unless empty, gets its last frame.
bool RunBench(const SessionOptions& options, const std::filesystem::path& picture);
/// Plays the level carelessly, game after game, each with the next seed.
bool RunMonkey(const SessionOptions& sessionOptions, const MonkeyOptions& options);

}  // namespace playtest
