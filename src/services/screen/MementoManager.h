#pragma once

#include <map>

#include "services/screen/ScreenTargetMemento.h"
#include "services/screen/ScreenType.h"

namespace services {

class ScreenManager;

/// The recorded layouts of a `ScreenManager`'s templates. The first recording of a template stays.
class MementoManager {
public:
    using Mementos = std::map<Ref<RectTransform>, ScreenTargetMemento>;

    void Init(Ref<ScreenManager> screenManager) { _screenManager = screenManager; }
    /// For the layout in force. Throws for a template that was not recorded.
    const ScreenTargetMemento& GetMemento(Ref<RectTransform> target);
    Mementos& GetMementoCollection(ScreenType type);
    void ImprintMementos();
    void ImprintMemento(Ref<RectTransform> toAdapt, Ref<RectTransform> target, ScreenType type);

private:
    template <class Targets>
    void Imprint(const Targets& toAdapt, const Targets& targets, ScreenType type);

    Mementos _phoneState;
    Mementos _tabletState;
    Ref<ScreenManager> _screenManager;
};

}  // namespace services
