#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace playtest {

struct ContentReport {
    int levels = 0;  ///< Level files found.
    std::vector<engine::AssetError> faults;
};

/// Checks everything in the assets folder, and when that finds no fault, plays the mechanic lessons. It makes its own
/// worlds, so there must be none yet.
ContentReport CheckContent();

}  // namespace playtest
