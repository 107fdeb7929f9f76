/*
 * Runs one world from construction to destruction. The constructor registers the single current
 * instance and then resets time, both random streams and static state; the step moves the
 * subsystems on in a fixed order. Teardown destroys the scene first and the states made on demand
 * afterwards, so components can still use those states while they die. Changed settings are
 * committed at the end of each step, and urgently on pause, quit and teardown.
 */
#include "engine/scene/World.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(WorldOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
    Time::Reset(_options.utcAtStart);
    Random::Game() = Random(_options.seed);
    // The complement gives the cosmetic stream a different seed from the game's, still fixed by
    // the options, so a run can be repeated.
    Random::Cosmetic() = Random(~_options.seed);
    StaticReset::RunAll();
}

World::~World() {
    SceneTree::Current().DestroyScene(true);
    // Comes after the scene is gone, so that settings changed by dying objects are still written,
    // and before the cleanups, which delete the settings store.
    settings::Commit(true);
    // Newest first. Each entry is removed before it runs and the list is checked afresh, so a
    // state made during a cleanup is destroyed too. The world stays current until the end for the
    // same reason.
    while (!_cleanups.empty()) {
        const auto cleanup = _cleanups.back();
        _cleanups.pop_back();
        cleanup();
    }
    current = nullptr;
}

bool World::FirstTime(std::string_view topic) {
    struct Asked {
        std::set<std::string, std::less<>> topics;
    };
    return State<Asked>().topics.emplace(topic).second;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::Step() {
    SceneTree& tree = SceneTree::Current();
    Time::Advance();
    input::BeginStep();
    Canvas::FollowScreen();
    // A scene that was loaded at the end of the last step starts before the finger can reach it.
    tree.RunStarts();
    Physics::DeliverPointer();
    canvas::DeliverPointer();
    tree.RunStarts();
    tree.RunUpdates();
    RunningRoutine::StepAll();
    TweenState::StepAll();
    Animator::StepAll();
    // What was made in this step is started before it is first drawn.
    tree.RunStarts();
    tree.RunLateUpdates();
    NavAgent::StepAll();
    Physics::DeliverContacts();
    layout::RebuildMarked();
    tree.FlushDestruction();
    settings::Commit();
    scenes::CarryOutLoad();
}

void World::SetPaused(bool paused) {
    SceneTree::Current().SendPause(paused);
    settings::Commit(true);
}

void World::Quit() {
    SceneTree::Current().SendQuit();
    settings::Commit(true);
    if (_options.platform.audio) _options.platform.audio->Suspend();
}

}  // namespace engine
