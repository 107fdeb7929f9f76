#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

/// The level's pair of portal cells. The path grid treats them as free cells; only this list makes them portals.
class PortalList {
public:
    static inline std::vector<Vec2i> portal;

    static void Initialize();
    static void AddPortal(Vec2i cell) { portal.push_back(cell); }
    /// A portal without a partner is an ordinary cell.
    static bool HasPair() { return portal.size() >= 2; }
    static bool IsPortal(Vec2i cell);
    static Vec2i SecondPortal(Vec2i cell) { return portal.at(cell == portal.at(0) ? 1 : 0); }
};

}  // namespace game
