/*
 * Gives tests a canvas on a screen of 1080 by 1920, helpers that add rectangles and images to it,
 * and a matcher for points.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace testing_support {

// Allows less than 0.01 of difference on each axis, and a failure also prints the actual point.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

/// A world with a phone's screen and one canvas on it.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        engine::screen::SetSize({1080, 1920});
        canvas.Add<engine::Canvas>();
    }

    /// A rectangle around a point given from the parent's middle.
    static engine::Object& AddRect(engine::Object& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
        engine::RectTransform& rect = engine::RectTransform::Of(parent.AddChild(std::move(name)));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect.GetObject();
    }

    static engine::Object& AddImage(engine::Object& parent, std::string name, engine::Vec2 position,
                                    engine::Vec2 size) {
        return AddRect(parent, std::move(name), position, size).Add<engine::Image>().GetObject();
    }

    // Half of the screen size set in the constructor; the two must change together.
    const engine::Vec2 middle{540, 960};
    // The base class is constructed first, so `world` exists by now.
    engine::Object& canvas = engine::Object::Create("Canvas");
};

}  // namespace testing_support
