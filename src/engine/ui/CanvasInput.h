#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Button;

struct TappableButton {
    Ref<Button> button;
    std::string name;  ///< Of its object.
    Vec2 point;        ///< A screen point where a tap reaches it.
};

/// The finger on the canvases.
namespace canvas {

/// The objects whose graphics catch a finger at a screen point, topmost first.
std::vector<Ref<Object>> Raycast(Vec2 screenPoint);
/// The usable buttons that are on the screen and not wholly covered, in drawing order.
std::vector<TappableButton> TappableButtons();
/// Hands this step's press, drag or release to the handlers. The world calls it.
void DeliverPointer();

}  // namespace canvas
}  // namespace engine
