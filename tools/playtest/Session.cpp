/*
 * Runs the game one step at a time, and only when asked: gestures, waits and conditions all come
 * down to Step, which needs a started game. A gesture queues its input and then steps, so that the
 * game gets to see it. The save folder, the device and the count of steps outlast a restart, while
 * the application is built anew.
 */
#include "playtest/Session.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "playtest/Camcorder.h"
#include "playtest/TemporaryFolder.h"
#include "services/bridge/IGameManager.h"

namespace playtest {
namespace {

using namespace engine;

// Keeps the clipboard in memory and ignores vibration, so a session leaves the real device alone.
class PretendDevice : public IDevice {
    std::string ClipboardText() override { return _clipboard; }
    void SetClipboardText(const std::string& text) override { _clipboard = text; }
    void Vibrate(float, float) override {}

    std::string _clipboard;
};

void Store(const std::string& key, const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value)) settings::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) settings::SetFloat(key, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) settings::SetString(key, *text);
}

}  // namespace

Session::Session(SessionOptions options) : _options(std::move(options)), _device(std::make_unique<PretendDevice>()) {
    // Without a folder of the caller's, a temporary one is held for the whole session, so a
    // restarted game finds what it saved before.
    if (!_options.saveFolder.empty()) return;
    _temporaryFolder = std::make_unique<TemporaryFolder>();
    _options.saveFolder = _temporaryFolder->Path();
}

// The types held by unique_ptr are complete here, as deleting them requires.
Session::~Session() = default;

// Before a start the value is held back, and a later one for the same key replaces it; a running
// game gets it at once.
void Session::Set(const std::string& key, StoredValue value) {
    if (IsRunning()) {
        Store(key, value);
    } else {
        _pendingSettings[key] = std::move(value);
    }
}

void Session::Start(const std::function<void()>& prepare) {
    if (IsRunning()) throw std::logic_error("The game is running already");
    constexpr std::uint64_t SeedsPerStart = 1ull << 32;
    _application = std::make_unique<app::Application>(app::ApplicationOptions{
        .saveFolder = _options.saveFolder,
        .assetsFolder = _options.assetsFolder,
        .screenSize = _options.screenSize,
        .seed = _options.seed + SeedsPerStart * _starts++,
        .audio = _options.audio,
        .device = _device.get(),
        .beforeFirstScene =
            [&] {
                // The exchange empties the list, so a restart does not overwrite later progress
                // with old settings. `prepare` comes after and has the last word.
                for (const auto& [key, value] : std::exchange(_pendingSettings, {})) Store(key, value);
                if (prepare) prepare();
            },
    });
    constexpr float BootSeconds = 1;
    Until([] { return bool(services::IGameManager::GInstance); }, BootSeconds);
}

void Session::Quit() {
    _application.reset();
}

void Session::Restart() {
    Quit();
    Start();
}

void Session::Step(int steps) {
    if (!IsRunning()) throw std::logic_error("The game has not been started");
    for (int i = 0; i < steps; ++i) _application->GetWorld().Step();
    _stepsTaken += steps;
}

void Session::Wait(float seconds) {
    Step(RoundToInt(seconds / Time::Step));
}

// The condition is checked before the first step and again after the last: a limit of two steps
// allows three checks. One that holds already costs no step.
bool Session::Until(const std::function<bool()>& condition, float timeoutSeconds) {
    for (int stepsLeft = RoundToInt(timeoutSeconds / Time::Step); !condition(); --stepsLeft) {
        if (stepsLeft <= 0) return false;
        Step();
    }
    return true;
}

void Session::Press(Vec2 point) {
    input::QueuePress(_finger = point);
    Step();
}

void Session::Move(Vec2 point, int steps) {
    const Vec2 from = _finger;
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 100 in four steps the finger stops at 25, 50, 75 and 100. The start is copied
        // beforehand because `_finger` changes on the way, and Release needs its last value.
        input::QueueMove(_finger = Lerp(from, point, float(step) / float(steps)));
        Step();
    }
}

void Session::Release() {
    input::QueueRelease(_finger);
    Step();
}

void Session::Tap(Vec2 point) {
    Press(point);
    Step(2);
    Release();
}

void Session::Drag(Vec2 from, Vec2 to) {
    Press(from);
    Move(to, 12);
    Step(4);
    Release();
}

void Session::PressKey(Key key) {
    input::QueueKey(key);
    Step(2);  // The battle key acts in the step after its press.
}

void Session::SetClipboard(std::string text) {
    _device->SetClipboardText(text);
}

void Session::Screenshot(const std::filesystem::path& file) {
    GetCamcorder().Save(file);
}

Camcorder& Session::GetCamcorder() {
    if (!_camcorder) _camcorder = std::make_unique<Camcorder>();
    return *_camcorder;
}

}  // namespace playtest
