#pragma once

#include "services/Prelude.h"

namespace game {

/// The base of the game's screens: it shows and hides one object.
class UIPanel : public Component {
public:
    Ref<Object> _mainPanel;

    virtual void Open();
    virtual void Close();
    bool IsOpen() const { return _mainPanel && _mainPanel->IsActiveInHierarchy(); }
};

}  // namespace game
