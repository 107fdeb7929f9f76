#pragma once

#include "content/skins/Skin.h"
#include "engine/math/Random.h"
#include "engine/render/MeshKit.h"

/// Pieces that several skins use, each in its own colours.
namespace content::scenery {

/// Makes a `ModelSource` of a builder.
template <MeshPtr (*Build)()>
MeshPtr Cached() {
    static const MeshPtr mesh = Build();
    return mesh;
}

/// A colour on top that darkens towards the ground.
struct Shades {
    Color top;
    Color foot;
};

MeshPtr RoundTree(Shades leaves, Color bark);
/// Builds a prop whose shadow is that of a stubby cone inside it.
MeshPtr WithMoundShadow(const MeshKit& prop, float radius, float height, Vec3 foot = Vec3(0));

/// These two fill a cell.
MeshKit Boulder(Shades stone, Color soil);
MeshKit Stump(Color bark, Color heartwood);

MeshKit Toadstool(Color cap);
/// One large crystal, about 2 high, and three that lean away from it.
MeshKit Crystals(Shades color, float glow);
MeshKit Tuft(Color color);
MeshKit Pebble(Color color);
/// A flat sliver along x, bent like a brow: a ripple in sand, snow or water.
MeshKit Ripple(float length, Color color);

/// Strews pieces over a square of ground cover, the same way every time.
class Strewing {
public:
    /// Each copy has its own size, and is turned by up to `maxTurn` degrees either way.
    Strewing& Add(int count, const MeshKit& piece, float maxTurn = 180);
    MeshPtr Build() const { return _kit.Build(); }

private:
    MeshKit _kit;
    Random _random{11};
    float _height = 0.02f;
};

/// How a mote of the air comes and goes.
Curve FadeInAndOut(float alpha);

}  // namespace content::scenery
