/*
 * Hands each Tracked a slot and a serial, and answers whether an Identity still matches its slot.
 * Slots are reused but get a new serial, so an old Identity no longer matches.
 */
#include "engine/core/Tracked.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> serials;
    std::vector<Tracked*> holders;
    std::vector<std::uint32_t> free;
    std::uint32_t lastSerial = 0;
};

// Never destroyed: static references may still be asked about while the process exits.
Slots& TheSlots() {
    static Slots* const slots = new Slots();
    return *slots;
}

}  // namespace

// Null until the first Tracked is made; IsAlive tests for serial 0 first and so never reads
// through it then.
const std::uint32_t* Identity::liveSerials = nullptr;

Tracked* Identity::Find() const {
    return IsAlive() ? TheSlots().holders[slot] : nullptr;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.serials.size()));
        slots.serials.push_back(0);
        slots.holders.push_back(nullptr);
        // Growing the vector may move its data, so the pointer is taken anew.
        Identity::liveSerials = slots.serials.data();
    }
    // 0 names nothing, so the count skips it when it wraps.
    if (++slots.lastSerial == 0) slots.lastSerial = 1;
    _identity.serial = slots.lastSerial;
    _identity.slot = slots.free.back();
    slots.free.pop_back();
    slots.serials[_identity.slot] = _identity.serial;
    slots.holders[_identity.slot] = this;
}

Tracked::~Tracked() {
    Slots& slots = TheSlots();
    // This runs after the derived destructors, so references still read as alive during those.
    slots.serials[_identity.slot] = 0;
    slots.holders[_identity.slot] = nullptr;
    slots.free.push_back(_identity.slot);
}

}  // namespace engine
