/*
 * Compares the screen with the last applied size in every update, and raises OnScreenChanged when
 * the kind changes or the size moves far enough. The two handlers registered at creation then
 * recall the recorded layouts onto the live elements and switch the objects and, if enabled, the
 * camera priorities. Elements added later join the same lists, so the next change reaches them
 * too.
 */
#include "services/screen/ScreenManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace services {
namespace {

using Kind = ScreenType;
constexpr int IgnoredResizePixels = 30;

}  // namespace

void ScreenManager::OnCreate() {
    Instance = this;
    _mementoManager.Init(this);
    _tabletRatio = static_cast<float>(MinTabletSize.x) / static_cast<float>(MinTabletSize.y);
    OnScreenChanged.Add(this, &ScreenManager::AdaptTargets);
    OnScreenChanged.Add(this, &ScreenManager::SwitchObjectsState);
    // Recorded before the first Adapt, because an element that is its own phone template loses its
    // original layout once a tablet layout is written to it.
    _mementoManager.ImprintMementos();
    Adapt();
}

void ScreenManager::Adapt() {
    const Vec2 size = screen::Size();
    // The default minimum gives 1560 / 2400 = 0.65: a 1080 x 1920 screen has 0.5625 and is a
    // phone, 1536 x 2048 has 0.75 and is a tablet.
    const Kind kind = size.x / size.y >= _tabletRatio ? Kind::Tablet : Kind::Phone;
    if (kind == _screenType && !CheckSizes()) return;
    // Stored only when a layout is applied, so small resizes add up: 20 pixels are ignored, but 20
    // more in the same direction make 40 and pass the limit.
    _prevWidth = static_cast<int>(size.x);
    _prevHeight = static_cast<int>(size.y);
    _screenType = kind;
    OnScreenChanged.Invoke(kind);
}

bool ScreenManager::CheckSizes() const {
    const Vec2i size = screen::Size();
    return std::abs(size.x - _prevWidth) + std::abs(size.y - _prevHeight) > IgnoredResizePixels;
}

void ScreenManager::AdaptTargets(Kind type) {
    if (type == Kind::None) throw std::logic_error(fmt::format("{} doesn't have targets", NameOf(type)));
    PairedLoop::Loop(RecallLoop(), ToAdapt, type == Kind::Phone ? PhoneTargets : TabletTargets);
}

void ScreenManager::SwitchObjectsState(Kind type) {
    const bool isPhone = type == Kind::Phone;
    if (UpdateCamera) {
        for (const Ref<VirtualCamera>& camera : PhoneCameras) camera->priority = isPhone ? 10 : 5;
    }
    for (const Ref<Object>& object : PhoneObjects) object->SetActive(isPhone);
    for (const Ref<Object>& object : TabletObjects) object->SetActive(!isPhone);
}

void ScreenManager::ImprintMementoExternal(Element toAdapt, Element phoneTarget, Element tabletTarget) {
    ToAdapt.push_back(toAdapt);
    PhoneTargets.push_back(phoneTarget);
    TabletTargets.push_back(tabletTarget);
    _mementoManager.ImprintMemento(toAdapt, phoneTarget, Kind::Phone);
    _mementoManager.ImprintMemento(toAdapt, tabletTarget, Kind::Tablet);
}

bool ScreenManager::ForceUpdate(Element toAdapt, Element phoneTarget, Element tabletTarget) {
    // Before the first Adapt there is no kind to choose by; elements already listed get their
    // layout then.
    if (_screenType == Kind::None) return false;
    PairedLoop::Loop(RecallLoop(), toAdapt, _screenType == Kind::Phone ? phoneTarget : tabletTarget);
    return true;
}

LoopInfo<ScreenManager::Element> ScreenManager::CreateLoopInfo(
    std::function<void(const Element&, const Element&)> action) {
    return {.Count = [](const Element& element) { return element->GetObject().ChildCount(); },
            .OnIterate = std::move(action),
            .GetChild = [this](const Element& element, int i) { return GetRect(element->GetObject().Child(i)); }};
}

LoopInfo<ScreenManager::Element> ScreenManager::RecallLoop() {
    return CreateLoopInfo(
        [this](Element toAdapt, Element target) { _mementoManager.GetMemento(target).Recall(*toAdapt); });
}

ScreenManager::Element ScreenManager::GetRect(Object& object) {
    if (const auto cached = _rectCache.find(object); cached != _rectCache.end()) return cached->second;
    const Element rect = object.Get<RectTransform>();
    // A missing rectangle is not cached, so an object that gains one later is still found.
    if (rect) _rectCache[object] = rect;
    return rect;
}

}  // namespace services
