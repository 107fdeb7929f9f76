#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "services/Prelude.h"

/// The layers that the game's effects are stacked from. Sizes are world units across, speeds units a second.
namespace content::layers {

// Bursts

/// A brief ball of light.
ParticleStyle Flash(Color color, float size);
/// A ring that races outwards over the ground.
ParticleStyle Shockwave(Color color, float size);
/// Round clouds that billow out and stop; `size` is that of one.
ParticleStyle Puffs(Color color, int count, float size);
/// The same, rolling out along the ground from a circle.
ParticleStyle Dust(Color color, int count, float size, float radius);
/// Dark clouds that rise after a blast.
ParticleStyle Smoke(int count, float size);
/// Clouds that burn from white through orange to soot.
ParticleStyle Fireball(int count, float size);
ParticleStyle Sparks(Color color, int count, float speed);
ParticleStyle Stars(Color color, int count, float speed);
/// Tumbling bits that are thrown up and fall.
ParticleStyle Debris(std::vector<Color> palette, int count, float size, float speed);
/// Drops that are thrown up and fall.
ParticleStyle Splash(Color color, int count, float speed);

// Endless, over a disc of that radius

ParticleStyle Flames(float rate, float size, float radius);
ParticleStyle Motes(Color color, ParticleShape shape, float rate, float size, float radius);

/// Adds a child that shows one layer.
ParticleSystem& Add(Object& parent, ParticleStyle style, Vec3 localPosition = {});

}  // namespace content::layers
