#pragma once

#include <vector>

#include "services/Prelude.h"

namespace game {

class Gate;

/// The level's gates, in order of addition. The component only clears them when the scene goes.
class GatesList : public Component {
public:
    static inline std::vector<Ref<Gate>> gatesList;
    static inline std::vector<Vec2i> gatesPositions;  ///< Parallel to `gatesList`.

    static void AddGate(Gate& gate);
    static void RemoveGate(Gate& gate);
    /// Destroys the gates too.
    static void ClearGates();
    /// Empty for an object that is no registered gate.
    static Ref<Gate> GetGate(const Object& gate);
    /// -1 for such an object.
    static int IndexOfGate(const Object& gate);

private:
    void OnDisable() override { ClearGates(); }
};

}  // namespace game
