#include "content/scenes/GameSceneParts.h"
#include "content/ui/UiKit.h"
#include "services/screen/ScreenManager.h"
#include "services/screen/ScreenTargetMemento.h"

namespace content {
namespace {

/// A copy of a tree of rectangles, with nothing to see in it.
RectTransform& Mirror(Object& element, Object& parent) {
    RectTransform& copy = RectTransform::Of(parent.AddChild(element.name + "OnTablet"));
    MementoFactory::ImprintMemento(RectTransform::Of(element)).Recall(copy);
    for (const Ref<Object>& child : element.Children()) Mirror(*child, copy.GetObject());
    return copy;
}

void AdaptForTablet(ScreenManager& manager, Object& element, const ui::Box& onTablet) {
    Object& tabletTemplate = Mirror(element, *element.Parent()).GetObject();
    tabletTemplate.SetActive(false);
    manager.ToAdapt.emplace_back(RectTransform::Of(element));
    manager.PhoneTargets.emplace_back(RectTransform::Of(element));
    manager.TabletTargets.emplace_back(ui::Place(tabletTemplate, onTablet));
}

}  // namespace

void BuildScreenLayouts(GameSceneParts& parts) {
    auto& manager = Object::Create("ScreenManager").Add<ScreenManager>();
    // As wide as the narrowest tablet, so that on a wide screen the buttons stay near the board.
    AdaptForTablet(manager, *parts.topBar, ui::At(ui::Top, {0, -110}, {1240, 220}));
}

}  // namespace content
