#pragma once

#include "services/Prelude.h"

namespace game {

/// Shrinks the table a little beside a large board.
class TableScaler : public Component {
public:
    float _12x15Scale = 0.97064686f;

private:
    void Start() override;
};

}  // namespace game
