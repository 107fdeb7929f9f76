#pragma once

#include <string>
#include <vector>

namespace game {

/// Lists, by the names of their cell kinds, the level's special cells and those that the player's maze puts to use.
/// A list that cannot be worked out is logged and comes back empty.
class MechanicsCalculator {
public:
    using Names = std::vector<std::string>;

    /// Each kind once, in use when the routes or a figure touch any of its cells.
    static Names GetActiveMechanicsDistinct();
    /// One entry for each cell. A kind on the routes counts only when they cross all its cells; portals never do.
    static Names GetActiveMechanics();
    static Names GetAllMechanicsDistinct();
    /// One entry for each cell but the portals.
    static Names GetAllMechanics();
};

}  // namespace game
