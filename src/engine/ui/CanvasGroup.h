#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades, locks or lets the finger through everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off: its controls still catch the finger but do nothing.
    bool blocksRaycasts = true;  ///< Off: the finger goes through.

    /// No group on or above the object forbids interaction.
    static bool AllowsInteraction(const Object& object);
};

}  // namespace engine
