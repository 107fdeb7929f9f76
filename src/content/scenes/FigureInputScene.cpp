#include "content/scenes/GameSceneParts.h"
#include "engine/physics/Collider.h"
#include "game/figures/InputManager.h"

namespace content {
namespace {

/// World units from the middle of the board; well past the edge of any window.
constexpr float Reach = 300;
/// The z at which the table begins: just below the deepest board.
constexpr float TableEdge = -15.5f;

/// A sheet on the ground, across the whole width.
Object& AddSensor(Object& parent, const char* layer, float nearZ, float farZ) {
    Object& sensor = parent.AddChild(layer, {0, -0.5f, (nearZ + farZ) / 2});
    sensor.layer = layer;
    sensor.Add<BoxCollider>(Vec3(2 * Reach, 1, farZ - nearZ));
    return sensor;
}

}  // namespace

void BuildFigureInput(GameSceneParts& parts) {
    Object& root = Object::Create("InputManager");
    // The figure floats above its preview. This pulls it down onto the pointer, by little enough that pointing at the
    // middle of a tile still chooses that tile.
    root.Add<InputManager>()._offset = {0, 0, -0.5f};
    parts.dragSensor = AddSensor(root, InputManager::SensorLayer, -Reach, Reach);
    parts.tableSensor = AddSensor(root, InputManager::TableLayer, -Reach, TableEdge);
    parts.sideTable = AddSensor(root, InputManager::TableLayer, -Reach, Reach);
    parts.sideTable->name = "SideTable";
    parts.sideTable->SetActive(false);
}

}  // namespace content
