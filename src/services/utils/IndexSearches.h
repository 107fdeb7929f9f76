#pragma once

#include <typeinfo>

namespace services {

/// Searches that answer with a position.
struct IndexSearches {
    /// -1 when no element equals the target.
    template <class T, class Range>
    static int IndexOf(const T& target, const Range& array) {
        int index = 0;
        for (const auto& item : array) {
            if (item == target) return index;
            ++index;
        }
        return -1;
    }

    /// Among references: the first to exactly the target's class. 0, not -1, when there is none.
    template <class T, class Range>
    static int IndexOfType(const T& target, const Range& array) {
        const auto& wanted = *target;
        int index = 0;
        for (const auto& item : array) {
            if (const auto& candidate = *item; typeid(candidate) == typeid(wanted)) return index;
            ++index;
        }
        return 0;
    }
};

}  // namespace services
