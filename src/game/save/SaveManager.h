#pragma once

#include "game/save/AdditionalDataSaver.h"
#include "game/save/Saving.h"
#include "services/Prelude.h"

namespace game {

/// Tells the rest of the game when a stored level is being restored.
class SaveManager : public Component {
public:
    static inline Ref<SaveManager> Instance;

    bool CanLoad = false;  ///< A stored level was offered at this start.
    bool IsLoading = false;
    bool HadPreviousTableFigures = false;  ///< The level being restored brings its own table figures.
    Event<Saving> OnDidntLoad;

    const AdditionalDataSaver& AdditionalData() const { return _additionalDataSaver; }

private:
    void OnCreate() override { Instance = this; }

    AdditionalDataSaver _additionalDataSaver;
};

}  // namespace game
