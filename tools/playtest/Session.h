#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"

namespace playtest {

class Camcorder;
class TemporaryFolder;

struct SessionOptions {
    std::uint64_t seed = 1;
    std::filesystem::path assetsFolder;  ///< Empty for the build's own.
    std::filesystem::path saveFolder;    ///< Empty for a throwaway one.
    engine::Vec2 screenSize{1080, 1920};
    engine::IAudioDevice* audio = nullptr;
};

/// The real application without a window, and a finger to play it with. It draws only when asked for a picture.
/// Points are screen pixels from the lower left; times are unscaled seconds.
class Session {
public:
    explicit Session(SessionOptions options = {});
    ~Session();

    /// Stores a setting: now if the game is running, otherwise as it starts.
    void Set(const std::string& key, engine::StoredValue value);
    /// Starts the application and steps until the game scene is loaded, or for a second if the boot takes longer.
    /// `prepare` runs just before the first scene.
    void Start(const std::function<void()>& prepare = {});
    void Quit();
    /// Quits and starts again on the same store.
    void Restart();
    bool IsRunning() const { return _application != nullptr; }
    const SessionOptions& Options() const { return _options; }

    void Step(int steps = 1);
    /// Over all starts.
    std::int64_t StepsTaken() const { return _stepsTaken; }
    void Wait(float seconds);
    /// Steps until the condition holds. Returns false when the time ran out first.
    bool Until(const std::function<bool()>& condition, float timeoutSeconds = 30);

    void Press(engine::Vec2 point);
    /// Glides there over some steps, as a finger would.
    void Move(engine::Vec2 point, int steps = 8);
    void Release();
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void PressKey(engine::Key key);
    /// Puts a text on the session's own clipboard.
    void SetClipboard(std::string text);

    /// Draws the present frame into a PNG file.
    void Screenshot(const std::filesystem::path& file);
    Camcorder& GetCamcorder();

private:
    SessionOptions _options;
    std::unique_ptr<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<engine::IDevice> _device;
    std::unique_ptr<Camcorder> _camcorder;
    std::unique_ptr<app::Application> _application;
    engine::StoredValues _pendingSettings;
    engine::Vec2 _finger;
    int _starts = 0;
    std::int64_t _stepsTaken = 0;
};

}  // namespace playtest
