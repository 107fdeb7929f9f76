#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class IAudioDevice;
class IDevice;
class IHttpClient;
class IStorage;

/// What the machine offers the engine. Each may be null: the game is then silent, offline or forgetful.
/// The caller keeps them alive for as long as the world.
struct Platform {
    IStorage* storage = nullptr;
    IAudioDevice* audio = nullptr;
    IHttpClient* http = nullptr;
    IDevice* device = nullptr;
};

struct WorldOptions {
    Platform platform;
    std::filesystem::path saveFolder;  ///< Empty when there is none.
    std::uint64_t seed = 1;
    double utcAtStart = 1'800'000'000;  ///< Seconds since 1970.
};

/// One run of the application: it owns every object, routine and tween, and moves them all one step at a time.
/// There is one at most, and creating it resets all static state. As an owner it stands for "until the game quits".
class World : public Tracked {
public:
    explicit World(WorldOptions options = {});
    ~World() override;

    static World& Current();

    /// Advances everything by `Time::Step`.
    void Step();
    /// Tells the components, then commits the stored settings.
    void SetPaused(bool paused);
    /// Tells the components, commits the stored settings and suspends the sound, ahead of the world's end.
    void Quit();

    const WorldOptions& Options() const { return _options; }

    /// The world's one `T`, made at first use and destroyed after every object.
    template <class T>
    static T& State() {
        T*& state = Slot<T>();
        if (!state) {
            state = new T();
            Current()._cleanups.push_back([] { delete std::exchange(Slot<T>(), nullptr); });
        }
        return *state;
    }

    /// The world's `T` if it was made, without making it.
    template <class T>
    static T* StateIfMade() {
        return Slot<T>();
    }

    /// True at the first ask about `topic` in this world, so that what would be said at every read is said once.
    static bool FirstTime(std::string_view topic);

private:
    template <class T>
    static T*& Slot() {
        static T* state = nullptr;
        return state;
    }

    WorldOptions _options;
    std::vector<void (*)()> _cleanups;
};

}  // namespace engine
