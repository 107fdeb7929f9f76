#pragma once

#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

enum class CanvasSpace {
    Screen,  ///< Covers the screen; a world position is a point in screen pixels, y up.
    World,   ///< Stands in the scene, in its object's x-y plane, and is seen by the main camera.
};

/// The root of a tree of graphics, which are drawn parents first and siblings in order. All world canvases are drawn
/// before all screen canvases. A canvas inside another one has a sorting order of its own.
class Canvas : public Listed<Canvas> {
public:
    /// A screen canvas is scaled so that this many of its units always fit; one side may offer more.
    static inline const Vec2 ReferenceSize{1080, 1920};

    explicit Canvas(CanvasSpace canvasSpace = CanvasSpace::Screen)
        : receivesPointer(canvasSpace == CanvasSpace::Screen), _space(canvasSpace) {}

    int sortingOrder = 0;        ///< Higher ones are drawn later and hit first.
    bool receivesPointer;        ///< Off by default in the world, where most canvases are only labels and bars.
    bool hiddenByModels = true;  ///< In the world: nearer models cover it, and so do canvases without this.
    bool faceCamera = false;     ///< In the world: is drawn facing the camera, however its object turns.

    CanvasSpace Space() const;
    /// Screen pixels per unit of a screen canvas.
    static float ScreenScale();
    /// The active canvases, bottom one first.
    static std::vector<Canvas*> InDrawingOrder();

    /// Makes a screen canvas cover the screen. It happens by itself when it is enabled and when the screen changes.
    void FitScreen();
    /// Fits every screen canvas if the screen has changed. The world calls it.
    static void FollowScreen();

    /// Where a world position of something on this canvas appears, in pixels.
    Vec2 ToScreen(Vec3 position) const;
    /// The point in `object`'s own x-y plane that appears at a screen point; none when the plane has no area there.
    std::optional<Vec2> ToLocal(const Object& object, Vec2 screenPoint) const;

private:
    void OnEnable() override { FitScreen(); }
    Ref<Canvas> Enclosing() const;

    CanvasSpace _space;
};

}  // namespace engine
