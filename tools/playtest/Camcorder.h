#pragma once

#include <filesystem>
#include <memory>

#include "platform/gl/DrawStats.h"

namespace platform {
class OffscreenDisplay;
}

namespace playtest {

/// Draws the running game at the screen's size, with no window or display. The graphics driver is only started for the
/// first picture; without one that throws.
class Camcorder {
public:
    Camcorder();
    ~Camcorder();

    /// Draws the present frame and waits until it is finished.
    platform::DrawStats Draw();
    /// Draws the present frame into a PNG file, making its folder if need be.
    void Save(const std::filesystem::path& file);

private:
    std::unique_ptr<platform::OffscreenDisplay> _display;
};

}  // namespace playtest
