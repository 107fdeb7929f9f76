#pragma once

#include <filesystem>

#include "playtest/Session.h"

/// The tool's commands. Each prints one JSON object a line and returns whether all went as expected.
namespace playtest {

bool RunScript(const SessionOptions& options, const std::filesystem::path& file);

}  // namespace playtest
