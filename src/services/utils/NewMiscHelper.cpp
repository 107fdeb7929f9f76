/*
 * Sets alphas, bounds integers, turns grid points and scatters points over a disc. Nothing is kept
 * between calls except the state of the game's random stream, which the disc points advance.
 */
#include "services/utils/NewMiscHelper.h"

#include <limits>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace services {

void NewMiscHelper::FadeAlpha(Graphic& image, float alpha) {
    image.color.a = alpha;
}

void NewMiscHelper::FadeAlpha(SpriteRenderer& image, float alpha) {
    image.color.a = alpha;
}

void NewMiscHelper::FadeAlpha(CanvasGroup& image, float alpha) {
    image.alpha = alpha;
}

int NewMiscHelper::Abs(int value) {
    // The smallest int has no positive counterpart, so `std::abs` on it would be undefined.
    return value == std::numeric_limits<int>::min() ? value : std::abs(value);
}

int NewMiscHelper::Clamp(int value, int min, int max) {
    // `std::clamp` is undefined for crossed bounds, so they are refused first.
    if (max < min) throw std::invalid_argument(fmt::format("'{}' cannot be greater than {}.", min, max));
    return std::clamp(value, min, max);
}

Vec2i NewMiscHelper::RotatePoint(Vec2i pt, float angle) {
    const float start = std::atan2(static_cast<float>(pt.y), static_cast<float>(pt.x));
    // `angle` is in degrees: (1, 0) turned by 90 has radius 1 and ends at (0, 1).
    const float turned = (start * 57.29578f + angle) * 0.017453292f;
    const float radius = std::sqrt(static_cast<float>(pt.x * pt.x + pt.y * pt.y));
    return {RoundToInt(radius * std::cos(turned)), RoundToInt(radius * std::sin(turned))};
}

std::vector<Vec2> NewMiscHelper::GetCircleRandomPoints(Vec2 center, float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = engine::Random::Game().Range(0.0f, 2 * Pi);
        // The area within a radius grows with its square. Without the root, points would crowd the
        // centre; with it, a draw of 0.25 lands at half the radius.
        const float distance = std::sqrt(engine::Random::Game().Value()) * radius;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * distance);
    }
    return points;
}

}  // namespace services
