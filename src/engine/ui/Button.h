#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Turns a tap on a graphic on or below its object into `OnClick`. A disabled button looks as usual and does nothing;
/// one that is not `interactable` is also drawn grey.
class Button : public UiComponent, public IPointerHandler {
public:
    Event<> OnClick;
    bool interactable = true;
    bool sinks = true;  ///< Is drawn lower and smaller while pressed. The object itself does not move.

    /// Active, enabled and interactable, also by the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _pressed && IsUsable(); }

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;
    /// Clears the pressed look.
    void HandlePointerExit() override { _pressed = false; }
    void HandlePointerEnter() override { _pressed = true; }

private:
    void OnDisable() override { _pressed = false; }

    bool _pressed = false;
};

/// A button that flips a flag and shows `checkmark` while it is set.
class Toggle : public Button {
public:
    Ref<Object> checkmark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

private:
    void OnCreate() override;

    bool _on = false;
};

}  // namespace engine
