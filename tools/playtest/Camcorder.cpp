/*
 * Creates the offscreen display on the first draw and reuses it; saving draws first, so there is a
 * display to read from.
 */
#include "playtest/Camcorder.h"

#include "platform/gl/OffscreenDisplay.h"

namespace playtest {

// Defined here because the header only forward-declares the display, and the unique pointer needs
// its full type to destroy it.
Camcorder::Camcorder() = default;
Camcorder::~Camcorder() = default;

platform::DrawStats Camcorder::Draw() {
    if (!_display) _display = std::make_unique<platform::OffscreenDisplay>();
    return _display->Draw();
}

void Camcorder::Save(const std::filesystem::path& file) {
    Draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    _display->ReadPixels().SavePng(file);
}

}  // namespace playtest
