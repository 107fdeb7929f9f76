#include "content/scenes/GameSceneParts.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"

namespace content {
namespace {

constexpr float TiltDegrees = 55;
constexpr float DistanceToGround = 80;

void PlaceAbove(Object& object, Vec3 groundPoint) {
    object.SetLocalEuler({TiltDegrees, 0, 0});
    object.SetLocalPosition(groundPoint - object.ForwardAxis() * DistanceToGround);
}

}  // namespace

void BuildCameras(GameSceneParts& parts) {
    const Vec3 betweenBoardAndTable{0, 0, -5};

    auto& view = Object::Create("BuildView").Add<VirtualCamera>();
    view.orthoSize = 23;
    view.minHalfWidth = 13;
    PlaceAbove(view.GetObject(), betweenBoardAndTable);

    Object& main = Object::Create("MainCamera");
    PlaceAbove(main, betweenBoardAndTable);
    parts.camera = main.Add<Camera>();
    parts.camera->orthoSize = view.orthoSize;
    parts.camera->background = Color::Hex(0x79c257);
    parts.cameraBrain = main.Add<CameraBrain>();
}

}  // namespace content
