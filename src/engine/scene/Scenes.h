#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The application's scenes. One is loaded at a time.
namespace engine::scenes {

/// `build` makes the scene's root objects with `Object::Create`; they come alive together when it returns.
/// Returns the scene's index.
int Register(std::string name, std::function<void()> build);
/// Replaces the scene at the end of the step; the last request of a step wins. Throws for an unknown scene.
void Load(int index);
void Load(std::string_view name);
/// -1 and "" before the first load.
int ActiveIndex();
std::string ActiveName();
bool IsLoadPending();
/// How many scenes have been loaded since the application started.
int LoadCount();

/// The last phase of the step.
void CarryOutLoad();

}  // namespace engine::scenes
