#pragma once

namespace content {

/// Starts the outside services and chooses the game scene.
void BuildBootScene();
/// Where a retry leads while the publisher's suite is not ready.
void BuildLoadingScene();

}  // namespace content
