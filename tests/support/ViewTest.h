#pragma once

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace testing_support {

/// A world with a portrait screen and a camera that looks down at the origin as the game's does.
class ViewTest : public EngineTest {
protected:
    ViewTest() {
        engine::screen::SetSize({360, 640});
        engine::Object& eye = camera.GetObject();
        eye.SetLocalEuler({55, 0, 0});
        eye.SetPosition(eye.ForwardAxis() * -50.0f);
    }

    engine::Camera& camera = engine::Object::Create("Camera").Add<engine::Camera>();
    engine::Object& root = engine::Object::Create("Root");
};

}  // namespace testing_support
