#pragma once

#include <vector>

#include "engine/core/Assets.h"

namespace playtest {

struct ContentReport {
    int levels = 0;  ///< Level files found.
    std::vector<engine::AssetError> faults;
};

/// Checks everything in the assets folder.
ContentReport CheckContent();

}  // namespace playtest
