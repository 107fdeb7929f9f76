#include "game/ui/WideColumn.h"

#include "engine/core/StaticReset.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const StaticReset reset(WideColumn::shift);

}  // namespace

void WideColumn::OnCreate() {
    _homeX = RectTransform::Of(GetObject()).AnchoredPosition().x;
}

void WideColumn::LateUpdate() {
    RectTransform& rect = RectTransform::Of(GetObject());
    // Moving it only when the column moves leaves its world place cached in every other frame.
    if (rect.AnchoredPosition().x != _homeX + shift)
        rect.SetAnchoredPosition({_homeX + shift, rect.AnchoredPosition().y});
}

}  // namespace game
