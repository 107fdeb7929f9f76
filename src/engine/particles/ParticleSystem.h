#pragma once

#include <deque>

#include "engine/particles/ParticleStyle.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Emits particles. A step only moves its clock: each particle is a function of its number and its age, worked out when
/// a frame is drawn. So a change of style also shows on the particles already flying. All shapes share one draw call.
/// The material's colour multiplies every particle, and its `onTop` counts.
///
///     object.Add<ParticleSystem>(ParticleStyle{.burst = 12, .speed = {3, 6}, .gravity = 9, .startColor = gold});
class ParticleSystem : public Renderer, public ParticleStyle {
public:
    explicit ParticleSystem(ParticleStyle style = {}, MaterialPtr shared = nullptr)
        : Renderer(std::move(shared)), ParticleStyle(std::move(style)) {}

    float simulationSpeed = 1;
    Clock clock = Clock::Engine;

    /// Starts from the beginning, unless it is a loop that is still emitting. Earlier particles fly on.
    void Play(bool withChildren = true);
    /// Emits no more; the particles live out their lives.
    void Stop(bool withChildren = true);
    /// Removes the particles there are.
    void Clear(bool withChildren = true);

    /// Emitting, or with particles left.
    bool IsPlaying() const { return !_runs.empty(); }
    bool IsEmitting() const;
    /// This or any active system below it is playing.
    bool IsAlive() const;
    int ParticleCount() const;

    void Draw(DrawListBuilder& builder) const override;

private:
    /// One `Play`. Times are on the system's own clock.
    struct Run {
        double start;
        double stop;       ///< Infinite until `Stop`.
        double clearedAt;  ///< Whatever was born by then is gone.
        std::uint32_t seed;
    };

    /// Where the object was from a time on.
    struct Waypoint {
        double time;
        Mat4 place;
    };

    struct Birth {
        double time;
        std::uint32_t seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ForFamily(bool withChildren, void (ParticleSystem::*action)());
    void Begin();
    void EndEmission();
    void DropParticles();
    double LastBirth(const Run& run) const;
    bool IsEmitting(const Run& run) const;
    void RecordPlace();
    const Mat4& PlaceAt(double time) const;
    /// The particles that may still be alive, oldest first.
    std::vector<Birth> RecentBirths() const;

    std::vector<Run> _runs;
    std::deque<Waypoint> _waypoints;
    double _time = 0;
    bool _awaitsEnd = false;
};

}  // namespace engine
