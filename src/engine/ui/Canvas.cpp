/*
 * Fits screen canvases to the screen, sorts canvases for drawing and converts between the world,
 * the screen and an object's own plane. A screen canvas inside another takes its space from the
 * one around it and is not fitted itself, as it already sits under that one's scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct FittedScreen {
    Vec2 size{0};
};

int PassOf(const Canvas& canvas) {
    if (canvas.Space() == CanvasSpace::Screen) return 2;
    return canvas.hiddenByModels ? 0 : 1;
}

}  // namespace

CanvasSpace Canvas::Space() const {
    const Ref<Canvas> enclosing = _space == CanvasSpace::Screen ? Enclosing() : nullptr;
    return enclosing ? enclosing->Space() : _space;
}

float Canvas::ScreenScale() {
    // The floor of one pixel keeps the scale above zero, since `FitScreen` divides by it. A 540 by
    // 1920 screen gives ratios of 0.5 and 1, so the scale is 0.5 and the canvas measures 1080 by
    // 3840 units.
    const Vec2 ratio = glm::max(screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    struct Entry {
        std::tuple<int, int, Identity> key;
        Canvas* canvas;
    };
    std::vector<Entry> entries;
    All().ForEach([&](Canvas& canvas) {
        // The identity settles equal sorting orders, which the sort alone would leave open.
        entries.push_back({{PassOf(canvas), canvas.sortingOrder, canvas.GetIdentity()}, &canvas});
    });
    std::ranges::sort(entries, {}, &Entry::key);

    std::vector<Canvas*> canvases;
    canvases.reserve(entries.size());
    for (const Entry& entry : entries) canvases.push_back(entry.canvas);
    return canvases;
}

void Canvas::FitScreen() {
    if (_space != CanvasSpace::Screen || Enclosing()) return;
    Object& object = GetObject();
    const float scale = ScreenScale();
    RectTransform::Of(object).SetSizeDelta(screen::Size() / scale);
    object.SetLocalScale(scale);
    object.SetPosition({screen::Size() * 0.5f, 0});
}

void Canvas::FollowScreen() {
    Vec2& fitted = World::State<FittedScreen>().size;
    if (fitted == screen::Size()) return;
    fitted = screen::Size();
    All().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
}

Vec2 Canvas::ToScreen(Vec3 position) const {
    if (Space() == CanvasSpace::Screen) return position;
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(position)) : Vec2(0);
}

std::optional<Vec2> Canvas::ToLocal(const Object& object, Vec2 screenPoint) const {
    // The camera is orthographic, so the plane maps to the screen linearly. Long axes keep rounding small.
    constexpr float AxisLength = 100;
    const Vec2 origin = ToScreen(object.Position());
    const glm::mat2 axes(ToScreen(object.TransformPoint(Right * AxisLength)) - origin,
                         ToScreen(object.TransformPoint(Up * AxisLength)) - origin);
    // This is also the outcome for a world canvas without a main camera, where `ToScreen` gives
    // zero for every point.
    if (std::abs(glm::determinant(axes)) < 1e-3f) return std::nullopt;
    // If 100 units cover 200 pixels, a point 50 pixels along the axis gives 0.25, thus 25 units.
    return glm::inverse(axes) * (screenPoint - origin) * AxisLength;
}

Ref<Canvas> Canvas::Enclosing() const {
    const Ref<Object> parent = GetObject().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

}  // namespace engine
