/*
 * Dresses a window object as a popup and hands back the parts through which buttons are added.
 * Each button is also entered in the window's own list, so one made directly with the UiKit
 * builders would be missing from it.
 */
#include "content/ui/Popup.h"

namespace content::ui {

ButtonParts PopupParts::AddButton(std::string name, const Box& box, std::string text, std::string icon,
                                  Tone tone) const {
    const ButtonParts parts = TextButton(panel, std::move(name), box, std::move(text), std::move(icon), tone);
    window.Buttons.emplace_back(parts.button);
    return parts;
}

ButtonParts PopupParts::AddCloseButton(std::string name) const {
    // The middle lies 24 left of the corner and 12 below it, so the 120-wide button juts out by 36
    // and 48.
    const Box corner = At(TopRight, {-theme::SpaceM, -theme::SpaceS}, Vec2(theme::IconButtonSize));
    const ButtonParts parts = IconButton(panel, std::move(name), corner, "icon_close", Tone::Red);
    parts.button.OnClick.Add(&window, &Window::CloseWindow);
    window.Buttons.emplace_back(parts.button);
    return parts;
}

PopupParts DressPopup(GeneralWindow& window, Vec2 size, std::string title, Tone tone) {
    Object& root = window.GetObject();
    window.group = root.Add<CanvasGroup>();
    window.background = Backdrop(root).GetObject();
    const TitledParts panel = Panel(root, "Panel", At(Center, {}, size), std::move(title), tone);
    window.windowPanel = panel.object;
    // The root itself stays active; just its two children are switched off.
    window.background->SetActive(false);
    window.windowPanel->SetActive(false);
    return {window, panel.object, panel.label};
}

}  // namespace content::ui
