/*
 * Fills in the rectangles left empty, has the manager record both templates, and only then asks it
 * to apply the current layout, which is recalled from those records.
 */
#include "services/screen/ScreenAdaptable.h"

#include "engine/ui/RectTransform.h"
#include "services/screen/ScreenManager.h"

namespace services {

void ScreenAdaptable::Init() {
    if (std::exchange(_inited, true)) return;
    Object& object = GetObject();
    if (!ToAdapt) ToAdapt = object.Get<RectTransform>();
    if (!PhoneTarget) PhoneTarget = object.Get<RectTransform>();
    // At sibling index 2 this takes the parent's child 3.
    if (!TabletTarget) TabletTarget = object.Parent()->Child(object.SiblingIndex() + 1).Get<RectTransform>();

    ScreenManager& manager = *ScreenManager::Instance;
    manager.ImprintMementoExternal(ToAdapt, PhoneTarget, TabletTarget);
    const bool updated = manager.ForceUpdate(ToAdapt, PhoneTarget, TabletTarget);
    log::Message("Is updated: {}, name: {}, type: {}", updated ? "True" : "False", object.name,
                 NameOf(manager.ScreenType()));
}

}  // namespace services
