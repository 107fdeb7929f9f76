/*
 * Keeps the registered gates and their cells in two static lists, finds a gate by its object and
 * destroys the gates with the scene.
 */
#include "game/levels/GatesList.h"

#include "engine/core/StaticReset.h"
#include "game/levels/Gate.h"

namespace game {
namespace {

const StaticReset reset(GatesList::gatesList, GatesList::gatesPositions);

}  // namespace

void GatesList::AddGate(Gate& gate) {
    gatesList.emplace_back(gate);
    gatesPositions.push_back(gate.position);
}

void GatesList::RemoveGate(Gate& gate) {
    const int index = IndexOfGate(gate.GetObject());
    if (index < 0) return;
    // The same index goes from both lists, or later gates would be paired with the wrong cells.
    gatesList.erase(gatesList.begin() + index);
    gatesPositions.erase(gatesPositions.begin() + index);
}

void GatesList::ClearGates() {
    for (const Ref<Gate>& gate : gatesList) {
        if (gate) gate->GetObject().Destroy();
    }
    gatesList.clear();
    gatesPositions.clear();
}

Ref<Gate> GatesList::GetGate(const Object& gate) {
    const int index = IndexOfGate(gate);
    return index < 0 ? nullptr : gatesList.at(index);
}

int GatesList::IndexOfGate(const Object& gate) {
    // Emptied entries are skipped but keep their place, so the index still fits `gatesPositions`.
    const auto found =
        std::ranges::find_if(gatesList, [&](const Ref<Gate>& entry) { return entry && &entry->GetObject() == &gate; });
    return found == gatesList.end() ? -1 : static_cast<int>(found - gatesList.begin());
}

}  // namespace game
