#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleStyle.h"
#include "engine/render/Light.h"
#include "services/Prelude.h"

namespace content {

/// Returns the same mesh every time. Skins name their models this way so that only the skin in play is ever built.
using ModelSource = MeshPtr (*)();

/// Height of the land around the board, whose tiles lie at 0.1.
inline constexpr float LandHeight = -0.3f;
/// Side of the square of ground cover that repeats across the land.
inline constexpr float GroundCoverSize = 28;

/// Something that stands on the land around the board, with its origin on the ground. Dozens are in view at once:
/// keep each under 150 triangles, and give it a plain shadow with `Mesh::WithShadowOf`.
struct Prop {
    ModelSource model;
    float share = 1;      ///< How common it is, relative to the others.
    float radius = 1;     ///< Of its footprint.
    bool isTall = false;  ///< Kept further from the board, which it would otherwise hide.
    float maxTurn = 180;  ///< Degrees either way; less for what has a front.
};

/// What runs across the land under the table, and shows when the table slides away.
struct River {
    Color bank;
    Color shallows;
    Color depths;
    Color stones;
    Color glints = White;
    float flow = 1;  ///< Units a second.
    float glow = 0;  ///< 0 to 1.
};

/// The look of one world: colours, models, light and air. Each model costs two draw calls, so keep the lists short.
struct Skin {
    std::string name;
    Color tileLight;
    Color tileDark;
    Color grout;  ///< Between the tiles.
    Color rim;
    Color rimAccent;  ///< The corner posts' caps.
    Color apron;      ///< The trodden strip around the rim.
    Color glade;      ///< The land near the board, which fades into `land`.
    Color land;
    Color laterDoor;  ///< A door that opens in a later wave.
    River river;
    /// A `GroundCoverSize` square of patches and small plants around the origin, under 0.3 high: it lies under the
    /// board.
    ModelSource groundCover;
    std::vector<Prop> props;
    float propDensity = 1;  ///< Relative to the meadow.
    /// Each fills one cell from height 0, at any quarter turn.
    std::vector<ModelSource> obstacles;
    Daylight daylight;
    /// What drifts through the air over the whole view.
    ParticleStyle air;
};

Skin MeadowSkin();
Skin DesertSkin();
Skin SnowSkin();
Skin AutumnSkin();
Skin VolcanicSkin();
Skin TreasureSkin();

/// By environment index: the four that take turns, then the hard and the bonus one.
const std::vector<Skin>& Skins();
/// That of the level being played.
const Skin& CurrentSkin();

}  // namespace content
