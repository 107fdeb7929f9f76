#include "engine/core/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/gl/OffscreenDisplay.h"
#include "support/CanvasTest.h"

namespace platform {
namespace {

using namespace engine;

/// Draws at a quarter of the canvas's size, over blue.
class CanvasPainterTest : public testing_support::CanvasTest {
protected:
    static constexpr Color Blue{0, 0, 1};
    static constexpr Color Red{1, 0, 0};

    CanvasPainterTest() {
        screen::SetSize({270, 480});
        canvas.Add<Image>().color = Blue;
    }

    DrawStats Draw() {
        const DrawStats stats = display.Draw();
        frame = display.ReadPixels();
        return stats;
    }

    /// The point is in canvas units from the middle.
    bool IsRed(Vec2 point) const {
        const Vec2i pixel = Vec2(frame.size) / 2.0f + point * Vec2(0.25f, -0.25f);
        const std::size_t at = 4 * (pixel.y * frame.size.x + pixel.x);
        return frame.rgba.at(at) > 200 && frame.rgba.at(at + 2) < 50;
    }

    static Image& AddRed(Object& parent, std::string sprite, Vec2 position, Vec2 size) {
        Image& image = *AddImage(parent, "image", position, size).Get<Image>();
        image.sprite = std::move(sprite);
        image.color = Red;
        return image;
    }

    OffscreenDisplay display;
    Bitmap frame;
};

TEST_F(CanvasPainterTest, ACutOutLeavesAHoleInTheShapeOfItsMask) {
    Object& hole = AddRed(canvas, "circle", {0, 300}, {400, 400}).GetObject();
    hole.Add<Mask>();
    AddRed(hole, "", {}, {4000, 4000}).cutOut = true;
    Draw();
    EXPECT_FALSE(IsRed({0, 300}));
    EXPECT_TRUE(IsRed({180, 480}));
    EXPECT_TRUE(IsRed({0, -300}));
}

TEST_F(CanvasPainterTest, TextIsUprightAndSharesADrawWithSprites) {
    const int callsBefore = Draw().drawCalls;
    AddRed(canvas, "circle", {0, 700}, {200, 200});
    Label& label = AddRect(canvas, "label", {}, {1000, 1000}).Add<Label>();
    label.text = "T";
    label.fontSize = 600;
    label.color = Red;
    EXPECT_EQ(Draw().drawCalls, callsBefore);
    EXPECT_TRUE(IsRed({0, -150}));
    EXPECT_TRUE(IsRed({120, 175}));
    EXPECT_FALSE(IsRed({120, -175}));
}

TEST_F(CanvasPainterTest, EverySpriteCanBeDrawnEvenAfterTheAtlasFillsUp) {
    Image& large = AddRed(canvas, "", {9000, 0}, {2000, 2000});
    large.preserveAspect = true;
    AddRed(canvas, "circle", {}, {200, 200});
    for (const auto& file : std::filesystem::directory_iterator(assets::Folder() / "sprites")) {
        large.sprite = file.path().stem();
        EXPECT_TRUE(Sprite::Find(large.sprite));
        Draw();
        ASSERT_TRUE(IsRed({}) && !IsRed({90, 90})) << "beside " << large.sprite;
    }
}

}  // namespace
}  // namespace platform
