/*
 * Turns an image's rectangle, sprite and fill into quads for the QuadWriter. Draw settles the
 * bounds and the brush, then takes one of three paths: a radial fan, a sliced grid of nine pieces
 * or a single rectangle. The last two map the sprite onto the full bounds and clip to the
 * rectangle from Filled, so a straight fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/QuadWriter.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// The smaller ratio makes both sides fit: 100 by 50 in a 200 by 200 rectangle has ratios 2 and 4,
// and becomes 200 by 100, centred.
Rect Fitted(Vec2 size, const Rect& bounds) {
    const Vec2 ratio = bounds.size / size;
    size *= std::min(ratio.x, ratio.y);
    return {bounds.Center() - size * 0.5f, size};
}

/// The part of `bounds` that a straight fill leaves visible.
Rect Filled(const Image& image, Rect bounds) {
    if (image.fillMethod == FillMethod::None) return bounds;
    const int axis = image.fillMethod == FillMethod::Horizontal ? 0 : 1;
    // With a width of 200 and an amount of 0.25, 150 is hidden and 50 stays. A reversed fill also
    // moves the near edge by 150, so that the far end is what remains.
    const float hidden = bounds.size[axis] * (1 - Clamp01(image.fillAmount));
    bounds.size[axis] -= hidden;
    if (image.fillReversed) bounds.min[axis] += hidden;
    return bounds;
}

void AddClipped(QuadWriter& writer, const Brush& brush, const Rect& piece, const Rect& uv, const Rect& visible) {
    const Vec2 min = glm::max(piece.min, visible.min);
    const Vec2 size = glm::min(piece.Max(), visible.Max()) - min;
    // Pieces outside the visible part come out negative. Pieces without any extent stop here too,
    // before the division by their size.
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 uvPerUnit = uv.size / piece.size;
    writer.AddRect(brush, {min, size}, {uv.min + (min - piece.min) * uvPerUnit, size * uvPerUnit});
}

/// Borders that do not fit shrink evenly, so that round corners stay round.
void AddSliced(QuadWriter& writer, Brush brush, const Rect& bounds, const Rect& visible) {
    const Sprite& sprite = *brush.sprite;
    // The tiny floor avoids a division by zero on an axis without borders, and makes its room too
    // large to limit the scale. Borders of 20 and 20 in a width of 30 give 0.75.
    const Vec2 room = bounds.size / glm::max(sprite.lowerBorder + sprite.upperBorder, Vec2(1e-6f));
    brush.scale = std::min({brush.scale, room.x, room.y});
    const std::array cuts{bounds.min, bounds.min + sprite.lowerBorder * brush.scale,
                          bounds.Max() - sprite.upperBorder * brush.scale, bounds.Max()};
    // Taken from the sprite's unscaled size, so each cut stays at the same place in the picture
    // however far the borders shrink.
    const std::array uvCuts{Vec2(0), sprite.lowerBorder / sprite.size, 1.0f - sprite.upperBorder / sprite.size,
                            Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddClipped(writer, brush, cell(cuts, column, row), cell(uvCuts, column, row), visible);
        }
    }
}

/// One quad for each quarter turn: the middle, the quarter's start, its corner if that is passed, and its end.
void AddRadial(QuadWriter& writer, const Brush& brush, const Rect& bounds, float amount, bool reversed) {
    // Dividing by the longer component pushes the direction out to the edge of the unit square: 0
    // quarters gives the middle of the top (0.5, 1), and half a quarter gives the corner (1, 1).
    const auto rim = [&](float quarters) {
        const Vec2 direction(std::sin(quarters * Pi / 2) * (reversed ? -1.0f : 1.0f), std::cos(quarters * Pi / 2));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = 4 * Clamp01(amount);
    for (int quarter = 0; quarter < end; ++quarter) {
        const auto start = static_cast<float>(quarter);
        // Points past the end are clamped to it. An amount of 0.3 ends at 1.2 quarters, so the
        // second quad has its last two points both at 1.2 and shrinks to a triangle.
        const QuadWriter::Points uv{Vec2(0.5f), rim(start), rim(std::min(start + 0.5f, end)),
                                    rim(std::min(start + 1, end))};
        QuadWriter::Points corners;
        std::ranges::transform(uv, corners.begin(), [&](Vec2 point) { return bounds.min + point * bounds.size; });
        writer.AddQuad(brush, corners, uv);
    }
}

}  // namespace

void Image::Draw(QuadWriter& writer) const {
    Rect bounds = GetRect().LocalRect();
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
    Brush brush{.color = color};
    if (!sprite.empty()) {
        brush.sprite = Sprite::Find(sprite);
        // An unknown sprite draws nothing, rather than a plain rectangle.
        if (!brush.sprite) return;
        if (preserveAspect) bounds = Fitted(brush.sprite->size, bounds);
        brush.scale = std::max(bounds.size.x / brush.sprite->size.x, bounds.size.y / brush.sprite->size.y);
    }

    // Tested first, so a radial fill stretches even a bordered sprite whole, without slicing.
    if (fillMethod == FillMethod::Radial) {
        AddRadial(writer, brush, bounds, fillAmount, fillReversed);
    } else if (brush.sprite && brush.sprite->IsSliced() && !preserveAspect) {
        AddSliced(writer, {brush.sprite, borderScale, color}, bounds, Filled(*this, bounds));
    } else {
        AddClipped(writer, brush, bounds, {Vec2(0), Vec2(1)}, Filled(*this, bounds));
    }
}

}  // namespace engine
