/*
 * Lays a river as four flat bands, each narrower and a little higher than the last, and sets
 * stones along both shores. All outlines come from Edge(), so the bands bend together and the
 * piece can be repeated along x.
 */
#include "content/skins/RiverModel.h"

#include "content/skins/SkinKit.h"

namespace content {
namespace {

constexpr int Steps = 28;

/// A point of the near (-1) or far (1) edge of a band, `along` from 0 to 1.
Vec2 Edge(float along, float side, float halfWidth) {
    // Each sine takes a whole multiple of this angle, so 0 and 1 give the same z and neighbouring
    // pieces meet. The bends add at most 0.5 + 0.2 + 0.17 = 0.87, so the widest band, 2.75, stays
    // within 3.62 of the middle, inside RiverReach.
    const float angle = along * 2 * Pi;
    const float middle = 0.5f * std::sin(angle) + 0.2f * std::sin(2 * angle + 1);
    return {(along - 0.5f) * GroundCoverSize,
            middle + side * halfWidth + 0.17f * std::sin(4 * angle + side * halfWidth)};
}

MeshKit Band(float halfWidth, Color color) {
    MeshKit kit;
    for (int step = 0; step < Steps; ++step) {
        const float from = static_cast<float>(step) / Steps, to = static_cast<float>(step + 1) / Steps;
        kit.Polygon(
            {Edge(from, -1, halfWidth), Edge(to, -1, halfWidth), Edge(to, 1, halfWidth), Edge(from, 1, halfWidth)},
            color);
    }
    return kit;
}

}  // namespace

MeshPtr RiverModel(const River& river) {
    MeshKit kit;
    kit.Add(Band(2.75f, river.bank)).At(0, 0.02f, 0);
    kit.Add(Band(2.2f, Lerp(river.shallows, river.glints, 0.6f))).Glow(river.glow).At(0, 0.035f, 0);
    kit.Add(Band(2.08f, river.shallows)).Glow(river.glow).At(0, 0.05f, 0);
    kit.Add(Band(1.4f, river.depths)).Glow(river.glow).At(0, 0.065f, 0);
    Random random(5);
    for (int stone = 0; stone < 18; ++stone) {
        // Half widths of 1.7 to 2.7 scatter the stones on both sides of the waterline at about
        // 2.2.
        const Vec2 place = Edge(random.Value(), stone % 2 == 0 ? -1 : 1, random.Range(1.7f, 2.7f));
        const float size = random.Range(0.9f, 2.1f);
        kit.Add(scenery::Pebble(river.stones))
            .Scale(size, 1.8f, size)
            .Turn(0, 70.0f * stone, 0)
            .At(place.x, 0.03f, place.y);
    }
    return kit.Build();
}

}  // namespace content
