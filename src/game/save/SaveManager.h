#pragma once

#include "services/Prelude.h"

namespace game {

/// Tells the rest of the game when a stored level is being restored.
class SaveManager : public Component {
public:
    static inline Ref<SaveManager> Instance;

    bool IsLoading = false;
    bool HadPreviousTableFigures = false;  ///< The level being restored brings its own table figures.

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
