/*
 * Sets a gate up as doubling or killing from its amount, keeps its label current and removes it
 * once its count is used up.
 */
#include "game/levels/Gate.h"

#include "engine/ui/Label.h"
#include "game/levels/GatesList.h"

namespace game {

void Gate::Initialized(float gateAmount, Vec2i pos) {
    isMultiplier = gateAmount > 1;
    multiplierGate->SetActive(isMultiplier);
    minusGate->SetActive(!isMultiplier);
    amount = gateAmount;
    position = pos;
    UpdateAmoutText();
    GatesList::AddGate(*this);
}

void Gate::UpdateAmoutText() {
    amountText->text = isMultiplier ? "x2" : fmt::format("{}", amount);
}

void Gate::Trigger() {
    if (isMultiplier) return;
    amount += 1;
    UpdateAmoutText();
    // A whole amount meets 0 exactly: -2 goes to -1, then to 0 on the second call.
    if (amount != 0) return;
    GatesList::RemoveGate(*this);
    GetObject().Destroy();
}

}  // namespace game
