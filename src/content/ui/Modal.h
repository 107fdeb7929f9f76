#pragma once

#include "content/ui/UiKit.h"

namespace content::ui {

struct ModalParts {
    Object& screen;  ///< Starts hidden: show and hide this.
    Object& panel;   ///< Build the content in here.
};

/// A panel that springs up in the middle of a dimmed screen.
ModalParts Modal(Object& parent, std::string name, Vec2 size, std::string title, Tone tone = Tone::Blue);

/// Deactivates the object and returns it.
Object& Hidden(Object& object);

}  // namespace content::ui
