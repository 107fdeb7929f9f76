/*
 * Turns type information into the error for an empty reference and into an owner's class for the
 * log.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Errors.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty reference to " + TypeName(pointerType));
}

const std::type_info* Owner::Type() const {
    const Tracked* owner = _identity.Find();
    // Tracked is polymorphic, so this names the derived class.
    return owner ? &typeid(*owner) : nullptr;
}

}  // namespace engine
