/*
 * Runs the tween shortcuts and checks the values they reach on objects, materials, cameras and
 * labels. Two clocks are involved: RunFor() moves the interface tweens, while those of the world
 * wait for tween::AdvanceManual(). A test must therefore advance the clock that belongs to its
 * target.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "services/time/GameTimeTweenUi.h"
#include "services/time/GameTimeTweenWorld.h"
#include "support/EngineTest.h"

namespace services {
namespace {

namespace shortcuts = GameTimeTween;

class GameTimeTweenTest : public testing_support::EngineTest {
protected:
    Object& object = Object::Create("Target");
};

TEST_F(GameTimeTweenTest, TheWorldWaitsForGameTimeAndTheInterfaceDoesNot) {
    auto& sprite = object.Add<SpriteRenderer>();
    auto& label = Object::Create("Label").Add<Label>();
    const MaterialPtr material = Material::Make();
    shortcuts::Jump(object, {4, 0, 0}, 2, 1, 1);
    shortcuts::GradientColor(sprite, {{0, Black}, {0.5f, White}, {1, Transparent}}, 1);
    shortcuts::FloatProperty(*material, 1, Material::PropertyId("_Gloss"), 1);
    shortcuts::Fade(label, 0, 1);

    // Twice as long as the tweens last, so the label is done and the rest has provably not begun.
    RunFor(2);
    EXPECT_EQ(label.color.a, 0);
    EXPECT_EQ(object.Position(), Vec3(0));
    EXPECT_EQ(sprite.color, Black);
    EXPECT_EQ(material->gloss, Look().gloss);

    tween::AdvanceManual(0.5f);
    // Halfway through a single jump: 2 of the 4 units along, and at the full height of 2.
    EXPECT_EQ(object.Position(), Vec3(2, 2, 0));
    EXPECT_EQ(sprite.color, White);
    tween::AdvanceManual(0.5f);
    EXPECT_EQ(material->gloss, 1);
}

TEST_F(GameTimeTweenTest, BlendableTweensAddUp) {
    const MaterialPtr material = Material::Lit(Black);
    shortcuts::BlendableColor(*material, {1, 0, 0, 1}, 1);
    // Both tweens change the same colour with different easing. Each has to add its own change; if
    // they wrote whole values, the later one would wipe out the other's red or blue.
    shortcuts::BlendableColor(*material, {0, 0, 1, 1}, "_BaseColor", 1).SetEase(Ease::InCubic);
    shortcuts::BlendableMoveBy(object, {3, 0, 0}, 1, true);
    shortcuts::BlendableMoveBy(object, {0, 2, 0}, 0.5f);
    shortcuts::BlendableRotateBy(object, {0, 30, 0}, 1);
    shortcuts::BlendableLocalRotateBy(object, {0, 60, 0}, 0.5f);
    for (int i = 0; i < 70; ++i) tween::AdvanceManual(Time::Step);

    EXPECT_NEAR(material->color.r, 1, 1e-4);
    EXPECT_NEAR(material->color.b, 1, 1e-4);
    EXPECT_LT(Distance(object.Position(), {3, 2, 0}), 1e-4);
    // The turns of 30 and 60 degrees make 90, which takes forward to right.
    EXPECT_LT(Distance(object.ForwardAxis(), Right), 1e-3);
}

TEST_F(GameTimeTweenTest, LookingFlatBodiesAndViewports) {
    shortcuts::MoveZ(object, 10, 1);
    // The target is followed while the object moves. At the end the object is at z = 10, so the
    // target is {5, 7, 0} away, and without the height that is straight right.
    shortcuts::DynamicLookAt(object, {5, 7, 10}, 1, shortcuts::AxisConstraint::Y);
    Object& flat = object.AddChild("Flat", {0, 0, 3});
    shortcuts::LocalMovePath(flat.Add<Rigidbody2D>(), {{1, 0}, {1, 1}}, 1);
    auto& camera = Object::Create("Camera").Add<Camera>();
    shortcuts::PixelRect(camera, {{0, 0}, screen::Size() / 2.0f}, 1);
    tween::AdvanceManual(1);

    EXPECT_LT(Distance(object.ForwardAxis(), Right), 1e-3);
    EXPECT_EQ(flat.LocalPosition(), Vec3(1, 1, 3));
    EXPECT_EQ(Vec2(camera.WorldToScreenPoint(Forward)), screen::Size() / 4.0f);
    // The viewport's centre is at a quarter of the screen, and 2 * 0.25 - 1 = -0.5.
    EXPECT_EQ(Vec2(camera.ProjectionMatrix() * Vec4(Forward, 1)), Vec2(-0.5f));
}

TEST_F(GameTimeTweenTest, CountersTypingAndCircles) {
    auto& counter = Object::Create("Counter").Add<Label>();
    auto& typed = Object::Create("Typed").Add<Label>();
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchoredPosition({0, 100});
    shortcuts::Counter(counter, 0, -123456789, 1);
    shortcuts::Text(typed, "é<size=9>bcd</size>", 1).SetEase(Ease::Linear);
    shortcuts::ShapeCircle(rect, {0, 0}, 180, 1).SetEase(Ease::Linear);

    RunFor(0.45f);
    // Tags do not count as characters: 0.45 of the four visible ones is 1.8, and two are shown.
    EXPECT_EQ(typed.text, "é<size=9>b");
    // 0.45 of 180 degrees is 81, where x is 100 * sin(81) = 98.8.
    EXPECT_GT(rect.AnchoredPosition().x, 95);
    RunFor(0.6f);
    EXPECT_EQ(typed.text, "é<size=9>bcd</size>");
    EXPECT_EQ(counter.text, "-123,456,789");
    EXPECT_NEAR(rect.AnchoredPosition().y, -100, 1e-3);
}

}  // namespace

}  // namespace services
