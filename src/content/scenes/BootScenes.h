#pragma once

#include "services/Prelude.h"

namespace content {

/// Starts the outside services and chooses the game scene.
void BuildBootScene();
/// Where a retry leads while the publisher's suite is not ready.
void BuildLoadingScene();
void BuildMainMenuScene();

/// The title picture: sky and hills over the whole canvas, of which it returns the sun's rays...
Object& AddLandscape(Object& canvas);
/// ...and the castle under the game's name.
void AddTitle(Object& parent);

}  // namespace content
