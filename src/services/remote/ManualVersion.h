/*
 * Lists the test arms and maps each to its display name.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace services {

/// The arms of an A/B test.
enum class ManualVersion { Control, A, B, C, D };

// The argument's type alone matters; its value is ignored.
inline std::span<const std::string_view> NamesOf(ManualVersion) {
    static constexpr std::array<std::string_view, 5> Names{"Control", "A", "B", "C", "D"};
    return Names;
}

inline std::string_view NameOf(ManualVersion version) {
    // The enumerator is the index, so both orders must match: `B` is 2 and finds "B".
    return NamesOf(version)[static_cast<std::size_t>(version)];
}

}  // namespace services
