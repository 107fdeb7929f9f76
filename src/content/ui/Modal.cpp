/*
 * Builds a dimmed screen that starts hidden, with a titled panel in its middle for the caller to
 * fill.
 */
#include "content/ui/Modal.h"

#include "game/ui/PopIn.h"

namespace content::ui {

ModalParts Modal(Object& parent, std::string name, Vec2 size, std::string title, Tone tone) {
    Object& screen = Hidden(Node(parent, std::move(name)));
    // Comes before the panel, since later children lie on top.
    Backdrop(screen);
    Object& panel = Panel(screen, "Panel", At(Center, {}, size), std::move(title), tone).object;
    panel.Add<PopIn>();
    return {screen, panel};
}

Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

}  // namespace content::ui
