#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace platform {

/// Pixels of four bytes (red, green, blue, straight alpha), top row first.
struct Bitmap {
    engine::Vec2i size{0};
    std::vector<std::uint8_t> rgba;

    /// Multiplies the colours by their alpha, so that filtering leaves no dark fringes.
    void Premultiply();
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Draws an SVG file under assets ("textures/chevron.svg") as large as fits `size`, keeping its proportions; a size of
/// zero is the file's own. Throws `engine::AssetError`.
Bitmap LoadSvg(std::string_view asset, engine::Vec2i size = {});

}  // namespace platform
