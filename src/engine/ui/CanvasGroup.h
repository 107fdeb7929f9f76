#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades, locks or lets the finger through everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off: its controls still catch the finger but do nothing.
    bool blocksRaycasts = true;  ///< Off: the finger goes through.
};

/// What some nested groups add up to.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// This, and the object's own group if it has one.
    GroupEffect Within(const Object& object) const;
    /// Of the object's ancestors.
    static GroupEffect Above(const Object& object);
    static GroupEffect On(const Object& object) { return Above(object).Within(object); }
};

}  // namespace engine
