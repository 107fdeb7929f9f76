#pragma once

#include "services/Prelude.h"

namespace game {

/// The coin cheat as a button of its own.
class SetMoney : public Component {
public:
    void Set();
};

}  // namespace game
