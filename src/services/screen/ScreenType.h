/*
 * Lists the layout kinds with their names, whose order must follow the enumerators.
 */
#pragma once

#include <array>
#include <string_view>

namespace services {

enum class ScreenType { None, Phone, Tablet };

constexpr std::string_view NameOf(ScreenType type) {
    return std::array{"None", "Phone", "Tablet"}.at(static_cast<int>(type));
}

}  // namespace services
