/*
 * Marks the layout only when a setter really changes a value, so setting the same one again queues
 * nothing.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignore, ignore) != ignore) layout::MarkForRebuild(GetRect());
}

void LayoutElement::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) layout::MarkForRebuild(GetRect());
}

}  // namespace engine
