#pragma once

namespace services {

/// Which variant of the rules is being played. The boot loader chooses it by the game scene it loads.
class Variant {
public:
    /// Variant B has no adaptive difficulty and keeps no win streak.
    static inline bool IsB = false;
};

}  // namespace services
