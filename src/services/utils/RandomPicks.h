#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/math/Random.h"

namespace services {

/// Uniform picks from the rules' random stream. An empty collection gives the default value and draws nothing.
struct RandomPicks {
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> Random(Range&& array) {
        const int count = static_cast<int>(std::ranges::distance(array));
        if (count == 0) return {};
        return *std::ranges::next(std::ranges::begin(array), engine::Random::Game().Range(0, count));
    }

    /// Among the distinct values other than `except`. An empty reference excepts nothing.
    template <std::ranges::forward_range Range, class T = std::ranges::range_value_t<Range>>
    static T Random(const Range& array, const std::type_identity_t<T>& except) {
        if constexpr (requires { except.operator->(); } || std::is_pointer_v<T>) {
            if (!except) return Random(array);
        }
        std::vector<T> others;
        for (const T& item : array) {
            if (item != except && std::ranges::find(others, item) == others.end()) others.push_back(item);
        }
        return Random(others);
    }
};

}  // namespace services
