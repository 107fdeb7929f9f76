/*
 * Adds a masked streak to a button and returns the material that drives its crossing.
 */
#include "content/ui/Shine.h"

#include "content/ui/UiKit.h"
#include "engine/render/Material.h"
#include "game/boosters/ShineStreak.h"

namespace content::ui {

std::shared_ptr<Material> AddShine(Object& button, Vec2 size) {
    constexpr float StreakWidth = 90;
    Object& window = Picture(button, "Shine", Fill(8, 28, 8, 8), "rounded").GetObject();
    window.Add<Mask>();
    auto& shine = window.Add<ShineStreak>();
    // Made anew per call, so each button's shine moves on its own.
    shine.material = Material::Make();
    shine.streak = Picture(window, "Streak", At(Center, {}, {StreakWidth, size.y}), "shine_streak");
    // Measured from the centre: a width of 420 gives 255, where the 90-wide streak lies just
    // outside the edge.
    shine.travel = (size.x + StreakWidth) / 2;
    return shine.material;
}

}  // namespace content::ui
