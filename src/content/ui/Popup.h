#pragma once

#include "content/ui/UiKit.h"
#include "services/windows/GeneralWindow.h"

namespace content::ui {

struct PopupParts {
    GeneralWindow& window;
    Object& panel;  ///< Build the content in here.
    Ref<Label> title;

    /// A `TextButton` on the panel that works only while the window is fully open.
    ButtonParts AddButton(std::string name, const Box& box, std::string text, std::string icon = {},
                          Tone tone = Tone::Green) const;
    /// A round cross on the panel's corner that closes the window.
    ButtonParts AddCloseButton(std::string name) const;
};

/// Gives a window, whose object fills its canvas, a backdrop and a centred panel. It starts closed.
PopupParts DressPopup(GeneralWindow& window, Vec2 size, std::string title, Tone tone);

/// The standard popup, as a child of `canvas`.
///
///     const ui::PopupParts popup = ui::Popup(canvas, "Resume", {860, 700}, "Continue?");
///     popup.AddButton("Yes", ui::At(ui::Bottom, {0, 140}, {480, 150}), "YES", "icon_play");
template <class WindowType = GeneralWindow>
PopupParts Popup(Object& canvas, std::string name, Vec2 size, std::string title, Tone tone = Tone::Blue) {
    return DressPopup(Node(canvas, std::move(name)).Add<WindowType>(), size, std::move(title), tone);
}

}  // namespace content::ui
