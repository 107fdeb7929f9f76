/*
 * Casts a ray through the pointer, moved by the dragged figure's offset and extent, and turns the
 * hit into a start cell and two positions. Both queries share `Cast` and differ in the layer they
 * ask. `Cast` reads `Instance` and `_camera`, so the component must have been created first.
 */
#include "game/figures/InputManager.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/board/BorderManager.h"
#include "game/board/Utils.h"

namespace game {
namespace {

constexpr float RayLength = 9999;

}  // namespace

void InputManager::OnCreate() {
    Instance = this;
    _camera = Camera::Main();
}

std::optional<Vec3> InputManager::Cast(const std::vector<Vec2i>& area, std::string_view layer) {
    Ray ray = _camera->ScreenPointToRay(input::PointerPosition());
    // A cell is 2 units, so the extent in cells is also the way from the middle of the figure to its start cell.
    ray.origin += Instance->_offset - Utils::AreaOffset(area);
    const std::optional<RayHit> hit = Physics::Raycast(ray, RayLength, layer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<InputManager::SensorHit> InputManager::IsRayToSensor(const std::vector<Vec2i>& area) {
    const std::optional<Vec3> point = Cast(area, SensorLayer);
    if (!point) return std::nullopt;
    // The shift depends on the board's parity: 7 columns give 1 - 0 = 1, while 8 give 1 - 1 = 0.
    const Vec3 snapped = Utils::RoundTO2(*point + Vec3(1 - SizeChangeHorizontal(), 0, 1 - SizeChangeVertical()));
    return SensorHit{
        .startIndex = Utils::ToIndex(snapped),
        .figurePosition = *point + Up * HoverHeight,
        .areaShowerPosition = snapped,
    };
}

bool InputManager::IsRayToTableOrLastPlaceSensor(const std::vector<Vec2i>& area) {
    return Cast(area, TableLayer).has_value();
}

int InputManager::SizeChangeHorizontal() {
    // An even size gives 1 and an odd one 0: (8 + 1) % 2 = 1, (7 + 1) % 2 = 0.
    return (BorderManager::BoardSize().x + 1) % 2;
}

int InputManager::SizeChangeVertical() {
    return (BorderManager::BoardSize().y + 1) % 2;
}

}  // namespace game
