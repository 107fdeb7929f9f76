#pragma once

namespace services {

/// A pair for the lists that scenes set.
template <class T, class G>
struct GenericInfo {
    T Item{};
    G Item2{};
};

template <class T, class G, class K>
struct GenericInfo3 {
    T Item{};
    G Item2{};
    K Item3{};
};

}  // namespace services
