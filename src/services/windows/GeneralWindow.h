#pragma once

#include "services/windows/Window.h"

namespace services {

/// A window with a list of buttons, which fades in and out.
class GeneralWindow : public Window {
public:
    std::vector<Ref<Button>> Buttons;

protected:
    std::vector<Ref<Button>> ButtonsToDisable() const override { return Buttons; }
    void OnAwake() override;
};

/// Appears and disappears at once.
class CostumeWindow : public GeneralWindow {
protected:
    void OnAwake() override;
};

/// Pops up from three quarters of its size.
class SettingsWindow : public GeneralWindow {
protected:
    void OnAwake() override;
};

}  // namespace services
