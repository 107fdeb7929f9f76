#pragma once

#include <optional>
#include <vector>

#include "services/Prelude.h"

namespace game {

/// Turns the finger's place on the screen into a place on the board for a dragged figure.
class InputManager : public Component {
public:
    /// Colliders on this layer cover everything that a figure can be dragged over.
    static constexpr const char* SensorLayer = "Sensor";
    /// A figure released over this layer goes back to the table.
    static constexpr const char* TableLayer = "TableOrLastPlace";
    /// World units that a dragged figure floats above the ray's hit.
    static constexpr float HoverHeight = 2;

    struct SensorHit {
        Vec2i startIndex;  ///< May lie outside the board.
        Vec3 figurePosition;
        Vec3 areaShowerPosition;  ///< The middle of the start cell.
    };

    static inline Ref<InputManager> Instance;

    Vec3 _offset{0};  ///< World units from the finger to the middle of the dragged figure.

    /// Where a figure of these cells would be; none when the finger is over no sensor.
    static std::optional<SensorHit> IsRayToSensor(const std::vector<Vec2i>& area);
    static bool IsRayToTableOrLastPlaceSensor(const std::vector<Vec2i>& area);
    /// 1 when the tile centres lie on odd world coordinates along that axis, else 0.
    static int SizeChangeHorizontal();
    static int SizeChangeVertical();

private:
    void OnCreate() override;
    static std::optional<Vec3> Cast(const std::vector<Vec2i>& area, std::string_view layer);

    static inline Ref<Camera> _camera;
};

}  // namespace game
