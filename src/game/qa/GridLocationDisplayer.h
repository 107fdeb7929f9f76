#pragma once

#include "services/Prelude.h"

namespace game {

/// Names the cell that its object stands on, as "4x2".
class GridLocationDisplayer : public Component {
public:
    Ref<Label> Text;

private:
    void Start() override;
};

}  // namespace game
