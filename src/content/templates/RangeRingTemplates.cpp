/*
 * Builds two kinds of range ring from the same three-part circle of outline, band and turning
 * dashes. `AddRangeFade` hangs one tinted set for each environment under a brick and puts the
 * `RangeFade` on the figure's root; `CannonRangeTemplate` makes a single white circle as a
 * template of its own. Both start hidden.
 */
#include <array>

#include "content/clips/TowerClips.h"
#include "content/models/TowerModels.h"
#include "content/templates/TowerTable.h"
#include "content/templates/TowerTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "game/towers/CannonRangeParticle.h"
#include "game/towers/RangeFade.h"

namespace content {
namespace {

// By environment. They are pale, because the board's skin goes by another rule and any may meet any.
constexpr std::array<Color, RangeRing::EnvironmentCount> Tints{White, Color::Hex(0xfffbe6), Color::Hex(0x8fd4ff),
                                                               Color::Hex(0xfff0c8)};
const std::vector<float> AlphaOnBoard{0.4f, 0.5f, 0.6f, 0.45f};

MeshRenderer& AddPart(Object& parent, std::string name, MeshPtr mesh, Color color, float radius) {
    MeshRenderer& part = AddModel(parent, std::move(name), std::move(mesh), {}, Material::Overlay(color));
    // Scale stands for radius, so the mesh must be made for a radius of 1; a radius of 6 scales it
    // by 6.
    part.GetObject().SetLocalScale(radius);
    return part;
}

/// The outline first; then the parts that show only while the figure is handled.
RangeRing::Parts AddCannonCircle(Object& parent, Color tint) {
    // The first range in the table, so that list must not be empty.
    const float radius = TowerTable::Get().cannon.Range.front();
    RangeRing::Parts parts{AddPart(parent, "RingOutside", RangeOutlineMesh(), tint.WithAlpha(0.95f), radius),
                           AddPart(parent, "RingOutside_2", RangeBandMesh(), tint.WithAlpha(0.35f), radius),
                           AddPart(parent, "CircleRotate", RangeDashesMesh(), tint.WithAlpha(0.8f), radius)};
    // The dashes must stay last, because `back` picks the part that turns.
    parts.back()->GetObject().Add<Animator>(RingSpinClips());
    return parts;
}

}  // namespace

void AddRangeFade(Object& figureRoot, Object& brick) {
    Object& environments = brick.AddChild("Range", Up * RangeRingHeight).AddChild("Env");
    for (const Color tint : Tints) {
        Object& environment = environments.AddChild("Ring");
        AddCannonCircle(environment.AddChild("CannonCircle"), tint);
        AddPart(environment, "RingOutside_2", RangeGlowMesh(), tint.WithAlpha(0.2f), RangeFade::ModelRadius);
        environment.SetActive(false);
    }
    RangeFade& fade = figureRoot.Add<RangeFade>();
    fade.OnGridAlpha = AlphaOnBoard;
    // Comes last, once every environment has its parts, so that none is left out of the
    // collection.
    fade.CollectParts();
}

Template<CannonRangeParticle> CannonRangeTemplate() {
    return {"CannonRange", [](Object& root) {
                CannonRangeParticle& ring = root.Add<CannonRangeParticle>();
                // The brick puts the root 0.2 above its own origin.
                ring.particles = AddCannonCircle(root.AddChild("Circle", Up * (RangeRingHeight - 0.2f)), White);
                // Everything but the outline at index 0, which therefore must stay first in
                // `AddCannonCircle`.
                ring._hideAlphaOnGrid.assign(ring.particles.begin() + 1, ring.particles.end());
                ring.OnGridAlpha = AlphaOnBoard;
                root.SetActive(false);
            }};
}

}  // namespace content
