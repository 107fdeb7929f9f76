#pragma once

#include "services/screen/MementoManager.h"
#include "services/utils/PairedLoop.h"

namespace engine {
class VirtualCamera;
}

namespace services {

/// Gives the interface its phone or its tablet layout, by the shape of the screen.
///
/// Neither layout is computed. Each live element has two templates that mirror its tree of rectangles, and takes the
/// recorded layout of one of them. An element may be its own phone template.
class ScreenManager : public Component {
public:
    using Element = Ref<RectTransform>;
    using Elements = std::vector<Element>;

    static inline Ref<ScreenManager> Instance;

    std::vector<Ref<Object>> PhoneObjects;
    std::vector<Ref<Object>> TabletObjects;
    std::vector<Ref<VirtualCamera>> PhoneCameras;
    /// Entries of the same index belong together.
    Elements ToAdapt, PhoneTargets, TabletTargets;
    bool UpdateCamera = true;
    Vec2i MinTabletSize{1560, 2400};  ///< The narrowest shape that counts as a tablet.

    /// Raised whenever a layout is applied, also the same one again after a resize.
    Callback<services::ScreenType> OnScreenChanged;

    services::ScreenType ScreenType() const { return _screenType; }
    const Elements& TargetsToAdapt() const { return ToAdapt; }
    const Elements& TargetsForPhone() const { return PhoneTargets; }
    const Elements& TargetsForTablet() const { return TabletTargets; }

    /// Adds an element after the manager was created.
    void ImprintMementoExternal(Element toAdapt, Element phoneTarget, Element tabletTarget);
    /// False while no layout has been chosen.
    bool ForceUpdate(Element toAdapt, Element phoneTarget, Element tabletTarget);
    LoopInfo<Element> CreateLoopInfo(std::function<void(const Element&, const Element&)> action);

private:
    void OnCreate() override;
    void Update() override { Adapt(); }
    void Adapt();
    bool CheckSizes() const;
    void AdaptTargets(services::ScreenType type);
    void SwitchObjectsState(services::ScreenType type);
    LoopInfo<Element> RecallLoop();
    Element GetRect(Object& object);

    services::ScreenType _screenType = services::ScreenType::None;
    int _prevWidth = 0;
    int _prevHeight = 0;
    float _tabletRatio = 0;
    MementoManager _mementoManager;
    std::map<Ref<Object>, Element> _rectCache;
};

}  // namespace services
