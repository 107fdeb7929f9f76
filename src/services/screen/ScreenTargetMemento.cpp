/*
 * Copies the layout of one rectangle into a record that can be written to another; recalling
 * ignores Target and changes only the rectangle it is given.
 */
#include "services/screen/ScreenTargetMemento.h"

#include "engine/ui/RectTransform.h"

namespace services {

void ScreenTargetMemento::Recall(RectTransform& toAdapt) const {
    toAdapt.SetPivot(Pivot);
    toAdapt.SetAnchors(AnchorMin, AnchorMax);
    toAdapt.GetObject().SetLocalRotation(LocalRotation);
    toAdapt.GetObject().SetLocalScale(LocalScale);
    toAdapt.SetSizeDelta(SizeDelta);
    toAdapt.GetObject().SetLocalPosition(LocalPosition);
    // Comes last, so it decides wherever it and the local position affect the same placement.
    toAdapt.SetAnchoredPosition(AnchoredPosition);
}

ScreenTargetMemento MementoFactory::ImprintMemento(RectTransform& target) {
    const Object& object = target.GetObject();
    // Filled by position, so the order must match the struct: swapped anchors would still compile.
    return {target,
            object.LocalPosition(),
            object.LocalRotation(),
            object.LocalScale(),
            target.AnchorMin(),
            target.AnchorMax(),
            target.AnchoredPosition(),
            target.SizeDelta(),
            target.Pivot()};
}

}  // namespace services
