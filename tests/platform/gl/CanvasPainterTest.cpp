/*
 * Paints canvases into an offscreen display and checks the pixels read back, the number of draw
 * calls and the log. The tests add images or labels, call Draw, which also refreshes the frame
 * bitmap, and then probe single points of it with IsRed or Shows. The second fixture draws at full
 * size from a temporary copy of the assets, where it can add sprites big enough to fill the atlas.
 */
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/gl/OffscreenDisplay.h"
#include "playtest/TemporaryFolder.h"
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
        // The y factor is negative because rows count from the top: (180, 480) becomes pixel (135
        // + 45, 240 - 120) = (180, 120).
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
    // This point is about 255 units from the circle's centre, beyond the radius of 200 but within
    // the 400 unit square, so a square hole would fail here.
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
    // An upside-down T would have its bar at (120, -175) and leave this point bare.
    EXPECT_TRUE(IsRed({120, 175}));
    EXPECT_FALSE(IsRed({120, -175}));
}

TEST_F(CanvasPainterTest, EverySpriteCanBeDrawnEvenAfterTheAtlasFillsUp) {
    // At 9000 units to the side it lies outside the 1080 unit wide canvas and can't cover the
    // circle.
    Image& large = AddRed(canvas, "", {9000, 0}, {2000, 2000});
    large.preserveAspect = true;
    AddRed(canvas, "circle", {}, {200, 200});
    for (const auto& file : std::filesystem::directory_iterator(assets::Folder() / "sprites")) {
        large.sprite = file.path().stem();
        EXPECT_TRUE(Sprite::Find(large.sprite));
        Draw();
        // (90, 90) is about 127 units out, past the circle's radius of 100 but within its square,
        // so a filled picture in the circle's place fails too.
        ASSERT_TRUE(IsRed({}) && !IsRed({90, 90})) << "beside " << large.sprite;
    }
}

/// Squares of 700 units in colours of their own, on a phone's screen at one pixel a unit. Each is drawn at 400 units
/// and so kept at its own size: four of them fill a page of the atlas.
class CanvasPagesTest : public CanvasPainterTest {
protected:
    CanvasPagesTest() {
        screen::SetSize({1080, 1920});
        // The copy comes first, while Folder() still names the original assets.
        std::filesystem::copy(assets::Folder(), _assets.Path(), std::filesystem::copy_options::recursive);
        assets::SetFolder(_assets.Path());
    }
    // The body runs before _assets is destroyed, so the setting changes while the folder still
    // exists.
    ~CanvasPagesTest() override { assets::SetFolder({}); }

    /// A square in a colour of its own, centred on the point.
    void AddSquare(int number, Vec2 position) {
        const Color color = ColorOf(number);
        const std::string name = fmt::format("square-{}", number);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // an image names it.
        std::ofstream(_assets.Path() / "sprites" / (name + ".svg"))
            << fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="700" height="700">)svg"
                           R"svg(<rect width="700" height="700" fill="rgb({},{},{})"/></svg>)svg",
                           RoundToInt(color.r * 255), RoundToInt(color.g * 255), RoundToInt(color.b * 255));
        AddImage(canvas, name, position, {400, 400}).Get<Image>()->sprite = name;
    }

    // The bytes rise by 12, 10 and 5 a number, more than the 3 that Shows tolerates. Number 17,
    // the highest used, gives 236, 234 and 181, so no byte carries into the next.
    static Color ColorOf(int number) { return Color::Hex(0x204060 + 0x0c0a05 * static_cast<std::uint32_t>(number)); }

    /// Whether the frame shows the square's colour at the point, in canvas units from the middle.
    bool Shows(int number, Vec2 point) const {
        const Vec2i pixel = Vec2(frame.size) / 2.0f + point * Vec2(1, -1);
        const std::size_t at = 4 * (pixel.y * frame.size.x + pixel.x);
        const Color color = ColorOf(number);
        const float channels[] = {color.r, color.g, color.b};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(frame.rgba.at(at + channel) - channels[channel] * 255) > 3) return false;
        }
        return true;
    }

    // Three columns, with rows from the bottom up: 0 is at (-350, -700) and 14 at (350, 700).
    // Neighbours overlap by 50 units but end 150 short of each other's centres, where the tests
    // look.
    static Vec2 PlaceOf(int number) { return {(number % 3 - 1) * 350.0f, (number / 3 - 2) * 350.0f}; }

private:
    playtest::TemporaryFolder _assets;
};

TEST_F(CanvasPagesTest, AFrameWhosePicturesFillSeveralPagesShowsThemAll) {
    AddSquare(0, PlaceOf(0));
    const int onePage = Draw().drawCalls;
    constexpr int Squares = 9;
    for (int number = 1; number < Squares; ++number) AddSquare(number, PlaceOf(number));
    // The second round checks pictures that have been drawn before. This counter hides the bitmap
    // of the same name, but Shows still reads the member.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Draw().drawCalls, onePage) << "The three pages share a draw";
        for (int number = 0; number < Squares; ++number) EXPECT_TRUE(Shows(number, PlaceOf(number))) << number;
    }
    EXPECT_EQ(TimesLogged("left out"), 0);
}

TEST_F(CanvasPagesTest, WhatStillFindsNoRoomIsLeftOutAndLoggedOnce) {
    // Four pages of four squares each, and two squares over.
    constexpr int Squares = 18;
    // Numbers 15 to 17 land on places 0 to 2 again, so place 12 stays with square 12 alone.
    for (int number = 0; number < Squares; ++number) AddSquare(number, PlaceOf(number % 15));
    for (int frame = 0; frame < 3; ++frame) Draw();
    // One line for each square without room; logging in every frame would give 6.
    EXPECT_EQ(TimesLogged("left out"), 2);
    EXPECT_TRUE(Shows(12, PlaceOf(12)));
}

}  // namespace
}  // namespace platform
