#pragma once

#include "services/Prelude.h"

namespace game {

/// Saved with each figure, so the values never change.
enum class AttackModuleType { Cannon = 0, Mortar = 1, Tesla = 2 };

/// The base of every tower. Bricks hold their tower through it.
class AttackModule : public Component {
public:
    virtual AttackModuleType Type() const = 0;
};

}  // namespace game
