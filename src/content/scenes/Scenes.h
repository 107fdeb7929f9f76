#pragma once

namespace content {

inline constexpr const char* LoadingScene = "Loading";
/// The application starts here. It is scene 1, which the main menu and the testers' variant switch load.
inline constexpr const char* BootScene = "FirebaseInit";
inline constexpr const char* ControlScene = "Control";
inline constexpr const char* VariantBScene = "VersionB";
/// Nothing on the way into the game leads here.
inline constexpr const char* MainMenuScene = "MainMenu";

void RegisterScenes();

}  // namespace content
