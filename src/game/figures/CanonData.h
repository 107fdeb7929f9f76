#pragma once

namespace game {

/// An extra cannon of a figure: the brick it stands on, and its level.
struct CanonData {
    int BrickID = 0;
    int Level = 0;

    bool operator==(const CanonData&) const = default;
};

}  // namespace game
