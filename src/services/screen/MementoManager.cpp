/*
 * Records template layouts for phone and tablet, and looks them up by the current screen type.
 * Both public ways to record go through `Imprint`, which walks the pairs with `PairedLoop` and
 * stores the second of each. `Init` must come first, because recording and `GetMemento` use the
 * screen manager.
 */
#include "services/screen/MementoManager.h"

#include "engine/ui/RectTransform.h"
#include "services/screen/ScreenManager.h"

namespace services {

const ScreenTargetMemento& MementoManager::GetMemento(Ref<RectTransform> target) {
    return GetMementoCollection(_screenManager->ScreenType()).at(target);
}

MementoManager::Mementos& MementoManager::GetMementoCollection(ScreenType type) {
    // `None` has no collection, so asking before a layout is determined throws.
    if (type == ScreenType::None) throw std::logic_error(fmt::format("{} doesn't have mementos", NameOf(type)));
    return type == ScreenType::Phone ? _phoneState : _tabletState;
}

// `Targets` is either a whole collection or a single `Ref`, so one body serves both callers.
template <class Targets>
void MementoManager::Imprint(const Targets& toAdapt, const Targets& targets, ScreenType type) {
    const auto record = [&](Ref<RectTransform>, Ref<RectTransform> target) {
        // The key is the template, not the object to adapt. `emplace` leaves an existing entry
        // alone, so recording again after a template has changed keeps the old layout.
        GetMementoCollection(type).emplace(target, MementoFactory::ImprintMemento(*target));
    };
    PairedLoop::Loop(_screenManager->CreateLoopInfo(record), toAdapt, targets);
}

void MementoManager::ImprintMementos() {
    Imprint(_screenManager->TargetsToAdapt(), _screenManager->TargetsForPhone(), ScreenType::Phone);
    Imprint(_screenManager->TargetsToAdapt(), _screenManager->TargetsForTablet(), ScreenType::Tablet);
}

void MementoManager::ImprintMemento(Ref<RectTransform> toAdapt, Ref<RectTransform> target, ScreenType type) {
    Imprint(toAdapt, target, type);
}

}  // namespace services
