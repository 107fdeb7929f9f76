#pragma once

namespace content {

/// Builds the scene in which a level is played.
void BuildGameScene();

}  // namespace content
