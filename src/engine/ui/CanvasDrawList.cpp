/*
 * Walks the object tree of each active canvas, parents before children, and writes what is visible
 * as quads into the world or the screen list. `Inherited` is passed by value, so what an object
 * changes reaches its descendants but not its siblings. The canvases are fitted to the screen
 * before the walk, because the quads are computed from their transforms.
 */
#include "engine/ui/CanvasDrawList.h"

#include <span>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/QuadWriter.h"

namespace engine {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressedDrop = 0.04f;  ///< Of the button's height.
constexpr float PressedBrightness = 0.9f;

/// What an object hands down to its children.
struct Inherited {
    Mat4 worldToDevice;
    GroupEffect groups;
    float brightness = 1;
    bool grey = false;
    bool depthTest = false;
    int maskDepth = 0;
};

void ApplyLook(const Button& button, Inherited& inherited) {
    inherited.grey |= !button.interactable;
    if (!button.sinks || !button.IsPressed()) return;
    const RectTransform& rect = button.GetRect();
    const Vec3 drop = Vec3(button.GetObject().LocalToWorld()[1]) * (-rect.Size().y * PressedDrop);
    // Moving by 0.05 of the centre's position keeps the centre in place while the rest shrinks
    // towards it. The drop follows the button's own up axis and is 4 units for a height of 100.
    inherited.worldToDevice *= Compose(rect.WorldCenter() * (1 - PressedScale) + drop, NoRotation, Vec3(PressedScale));
    inherited.brightness *= PressedBrightness;
}

/// Turns the world about the object until the object has the camera's rotation.
Mat4 TurnToCamera(const Object& object, const Camera& camera) {
    const Quat turn = camera.GetObject().Rotation() * glm::inverse(object.Rotation());
    // Subtracting the turned position keeps the object where it stands; the turn alone would swing
    // it about the world's origin.
    return Compose(object.Position() - turn * object.Position(), turn, Vec3(1));
}

class Collector {
public:
    explicit Collector(std::vector<CanvasQuad>& quads) : _quads(quads) {}

    void Visit(const Object& object, Inherited inherited) {
        const Vec3 scale = object.LocalScale();
        inherited.groups = inherited.groups.Within(object);
        if (inherited.groups.alpha <= 0 || scale.x == 0 || scale.y == 0) return;
        if (const Ref<Button> button = object.Get<Button>()) ApplyLook(*button, inherited);

        const Ref<Graphic> graphic = object.Get<Graphic>();
        // A mask takes its shape from the graphic, so without an enabled one the children are
        // drawn as if there were no mask here.
        if (!graphic || !graphic->IsEnabled()) return VisitChildren(object, inherited);
        const Ref<Mask> mask = object.Get<Mask>();
        const bool masks = mask && mask->IsEnabled();
        if (!masks || mask->showMaskGraphic) Show(*graphic, inherited);
        if (!masks) return VisitChildren(object, inherited);

        Write(*graphic, inherited, StencilUse::PushMask);
        ++inherited.maskDepth;
        VisitChildren(object, inherited);
        // Must follow the children and use the raised depth. Starting at level 0, the push raises
        // the stencil to 1, the children test against 1, and this lowers it to 0 again.
        Write(*graphic, inherited, StencilUse::PopMask);
    }

private:
    void VisitChildren(const Object& object, const Inherited& inherited) {
        for (int i = 0; i < object.ChildCount(); ++i) {
            const Object& child = object.Child(i);
            // `CollectCanvases` visits a nested canvas by itself, at its own place in the order,
            // so it takes over no mask, grey or pressed look from here.
            if (child.IsActiveSelf() && !child.Get<Canvas>()) Visit(child, inherited);
        }
    }

    void Show(const Graphic& graphic, const Inherited& inherited) {
        if (graphic.color.a <= 0) return;
        const StencilUse masked = graphic.cutOut ? StencilUse::Outside : StencilUse::Inside;
        const StencilUse stencil = inherited.maskDepth == 0 ? StencilUse::None : masked;
        if (const Ref<Outline> outline = graphic.GetObject().Get<Outline>(); outline && outline->IsEnabled()) {
            const std::size_t first = _quads.size();
            for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                Write(graphic, inherited, stencil, side * outline->effectDistance);
            }
            // The four copies precede the graphic and so lie beneath it. The quad's own alpha
            // still counts: 0.5 from the effect and 0.8 from the quad give 0.4.
            for (CanvasQuad& quad : std::span(_quads).subspan(first)) {
                quad.color = outline->effectColor.WithAlpha(outline->effectColor.a * quad.color.a);
            }
        }
        Write(graphic, inherited, stencil);
    }

    void Write(const Graphic& graphic, const Inherited& inherited, StencilUse stencil, Vec2 offset = Vec2(0)) {
        Mat4 toDevice = inherited.worldToDevice * graphic.GetObject().LocalToWorld();
        // Only the translation changes, so the offset is in the graphic's own units and turns and
        // scales with it.
        toDevice[3] = toDevice * Vec4(offset, 0, 1);
        QuadWriter writer(_quads, {toDevice, inherited.groups.alpha, inherited.brightness, inherited.grey,
                                   CanvasDrawState{inherited.depthTest, stencil, inherited.maskDepth}});
        graphic.Draw(writer);
    }

    std::vector<CanvasQuad>& _quads;
};

}  // namespace

void CollectCanvases(CanvasDrawList& list) {
    list.world.clear();
    list.screen.clear();
    Canvas::FollowScreen();
    // On a screen 1080 pixels wide, x runs from -1 at 0 through 0 at 540 to 1 at 1080; depth is
    // flattened to 0.
    const Mat4 screenToDevice = Compose({-1, -1, 0}, NoRotation, Vec3(2.0f / screen::Size(), 0));
    const Ref<Camera> camera = Camera::Main();
    const Mat4 worldToDevice = camera ? camera->ProjectionMatrix() * camera->ViewMatrix() : Mat4(1);

    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        const Object& root = canvas->GetObject();
        // The walk starts at the canvas itself, so the groups above it are gathered here; `Visit`
        // then adds the root's own.
        const GroupEffect groups = GroupEffect::Above(root);
        if (canvas->Space() == CanvasSpace::Screen) {
            Collector(list.screen).Visit(root, {screenToDevice, groups});
        } else if (camera) {
            const Mat4 toDevice = canvas->faceCamera ? worldToDevice * TurnToCamera(root, *camera) : worldToDevice;
            Collector(list.world)
                .Visit(root, {.worldToDevice = toDevice, .groups = groups, .depthTest = canvas->hiddenByModels});
        }
    }
}

}  // namespace engine
