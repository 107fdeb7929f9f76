/*
 * Folds the groups from the topmost ancestor down to an object into one effect: Above and On
 * recurse up the parents, then Within multiplies the alphas and ands the flags on the way back.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

GroupEffect GroupEffect::Within(const Object& object) const {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    if (!group || !group->IsEnabled()) return *this;
    return {alpha * Clamp01(group->alpha), interactable && group->interactable,
            blocksRaycasts && group->blocksRaycasts};
}

GroupEffect GroupEffect::Above(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? On(*parent) : GroupEffect{};
}

}  // namespace engine
