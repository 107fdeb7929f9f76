/*
 * Runs the game in a real window. `main` parses the options, `Play` builds the window, the devices
 * and the application, and `RunLoop` then alternates between events, fixed steps and drawing until
 * the player quits. Exceptions from any of this end in `main` as one line on the error stream and
 * status 1.
 */
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/Application.h"
#include "app/Options.h"
#include "app/ScreenSize.h"
#include "app/StepPacer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/window/SdlDevice.h"
#include "platform/window/Window.h"
#include "platform/window/WindowEvents.h"

namespace app {
namespace {

using namespace std::chrono;

void RunLoop(platform::Window& window, engine::World& world) {
    platform::WindowEvents events;
    StepPacer pacer;
    bool paused = false;
    auto lastFrame = steady_clock::now();
    while (!events.WantsToQuit()) {
        events.Pump(window.PointSize(), window.PixelSize());
        // Calls the world only when the state changes, not on every pass.
        if (paused != events.IsInBackground()) world.SetPaused(paused = !paused);

        const auto now = steady_clock::now();
        // The pacer carries the rounding over: 1.6 steps owed run 2 and leave -0.4 for the next
        // frame. Time spent paused is never handed to it, and `lastFrame` still advances, so
        // returning from the background causes no burst of steps.
        const int steps = paused ? 0 : pacer.StepsFor(duration<double>(now - lastFrame).count());
        lastFrame = now;
        if (steps == 0) {
            std::this_thread::sleep_for(paused ? 50ms : 1ms);
            continue;
        }
        engine::screen::SetSize(window.PixelSize());
        for (int step = 0; step < steps; ++step) world.Step();
        window.Draw();
    }
}

void Play(const Arguments& arguments) {
    engine::log::SetThreshold(arguments.verbose ? engine::log::Level::Message : engine::log::Level::Warning);
    // The window needs the shaders.
    UseAssets(arguments.assetsFolder);
    platform::Window window("Brickhold",
                            arguments.size.empty() ? std::nullopt : std::optional(ParseScreenSize(arguments.size)));
    // The application holds raw pointers to `device` and `audio`, so both must be declared before
    // it and thus outlive it.
    platform::SdlDevice device;
    const auto audio = platform::OpenAudioDevice();
    Application application({
        .saveFolder = arguments.saveFolder.empty() ? platform::UserDataFolder("brickhold") : arguments.saveFolder,
        .assetsFolder = arguments.assetsFolder,
        .screenSize = window.PixelSize(),
        .seed = std::random_device()(),
        .utcAtStart = duration<double>(system_clock::now().time_since_epoch()).count(),
        .audio = audio.get(),
        .device = &device,
    });
    RunLoop(window, application.GetWorld());
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    try {
        app::Arguments arguments;
        // Tests whether there is a status, not its value: help gives 0 and must still exit here.
        if (const std::optional<int> status = app::ParseArguments(argc, argv, arguments, std::cout, std::cerr)) {
            return *status;
        }
        app::Play(arguments);
    } catch (const std::exception& error) {
        std::cerr << "brickhold: " << error.what() << '\n';
        return 1;
    }
}
