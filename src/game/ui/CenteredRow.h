#pragma once

#include "services/Prelude.h"

namespace game {

/// Keeps its object's leading active children side by side around its middle, and shrinks the row to fit.
class CenteredRow : public Component {
public:
    float spacing = 0;
    float maxWidth = 0;

private:
    void LateUpdate() override;
};

}  // namespace game
