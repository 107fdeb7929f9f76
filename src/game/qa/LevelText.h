#pragma once

#include "services/Prelude.h"

namespace game {

/// One button of the level select. The first child of its parent starts level 1, the second level 2, and so on.
class LevelText : public Component {
public:
    /// Also makes the level the highest one reached, even if that was higher.
    void OnClick();

private:
    void OnCreate() override;

    Ref<Label> levelText;
    int level = 0;
};

}  // namespace game
