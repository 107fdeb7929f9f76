#pragma once

namespace content {

/// Registers the application's scenes. Scene 0 is the one to load first.
void RegisterScenes();

}  // namespace content
