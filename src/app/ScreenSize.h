#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

namespace app {

/// Reads the value of a --size option. Throws `std::runtime_error` unless it is like "540x960".
inline engine::Vec2i ParseScreenSize(const std::string& text) {
    constexpr int Smallest = 64, Largest = 8192;
    engine::Vec2i size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < Smallest ||
        std::max(size.x, size.y) > Largest) {
        throw std::runtime_error("--size takes a width and a height of 64 to 8192 pixels, such as 540x960");
    }
    return size;
}

}  // namespace app
