/*
 * Keeps no particles, only a list of runs, and derives from each run's start, stop and seed which
 * births may still matter now. A new start ends the runs before it, so only the last run can be
 * emitting while older ones fade out. The late update notes where the object stands, moves the
 * clock on, drops spent runs and then sees to the end of the effect. Counting and drawing work
 * from the births listed here.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
/// Of each kind (bursts, the steady stream) for one run, so that a slip in a style cannot stall a frame.
constexpr std::int64_t MostBirths = 1000;

double CycleOf(const ParticleStyle& style) {
    // Keeps the interval between bursts above zero, since RecentBirths divides by it.
    return std::max(style.duration, Time::Step);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, &ParticleSystem::Begin);
}

void ParticleSystem::Stop(bool withChildren) {
    ForFamily(withChildren, &ParticleSystem::EndEmission);
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, &ParticleSystem::DropParticles);
}

void ParticleSystem::ForFamily(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) return (this->*action)();
    for (const Ref<ParticleSystem>& system : GetObject().GetAllInChildren<ParticleSystem>()) (*system.*action)();
}

void ParticleSystem::Begin() {
    if (loop && IsEmitting()) return;
    EndEmission();
    // A prewarmed loop starts in the past by its delay and enough whole cycles to cover the
    // longest life. With a delay of 1, a longest life of 5 and a cycle of 2, that is 1 + 3 * 2 =
    // 7.
    const double headStart = loop && prewarm ? delay + std::ceil(lifetime.max / CycleOf(*this)) * CycleOf(*this) : 0;
    const auto seed = static_cast<std::uint32_t>(Random::Cosmetic().Range(0, 1 << 30));
    _runs.push_back({.start = _time - headStart, .stop = Never, .clearedAt = -Never, .seed = seed});
    _awaitsEnd = true;
}

void ParticleSystem::EndEmission() {
    for (Run& run : _runs) run.stop = std::min(run.stop, _time);
    // Births count only after the clearing and before the stop, so such a run has nothing left to
    // show.
    std::erase_if(_runs, [](const Run& run) { return run.stop <= std::max(run.start, run.clearedAt); });
}

void ParticleSystem::DropParticles() {
    // A run past its last birth holds only particles to be removed; one still emitting must stay
    // for its births to come.
    std::erase_if(_runs, [this](const Run& run) { return !IsEmitting(run); });
    for (Run& run : _runs) run.clearedAt = _time;
}

bool ParticleSystem::IsEmitting() const {
    return !_runs.empty() && IsEmitting(_runs.back());
}

bool ParticleSystem::IsEmitting(const Run& run) const {
    return _time < LastBirth(run);
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); });
}

double ParticleSystem::LastBirth(const Run& run) const {
    return loop ? run.stop : std::min(run.stop, run.start + delay + (rate > 0 ? duration : 0));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _runs.clear();
    _waypoints.clear();
    _awaitsEnd = false;
}

void ParticleSystem::LateUpdate() {
    if (!_runs.empty()) {
        if (worldSpace) RecordPlace();
        _time += Time::Delta(clock) * simulationSpeed;
        std::erase_if(_runs, [this](const Run& run) { return _time >= LastBirth(run) + lifetime.max; });
    }
    if (!_runs.empty() || !_awaitsEnd || whenDone == WhenDone::Nothing || IsAlive()) return;
    // Reset before acting, so that each start leads to one ending at most.
    _awaitsEnd = false;
    whenDone == WhenDone::Destroy ? GetObject().Destroy() : GetObject().SetActive(false);
}

void ParticleSystem::RecordPlace() {
    const Mat4& place = GetObject().LocalToWorld();
    if (!_waypoints.empty() && _waypoints.back().place == place) return;
    // While the clock stands still, the newer place replaces the one noted for the same time.
    if (!_waypoints.empty() && _waypoints.back().time == _time) _waypoints.pop_back();
    // The trim below spares one waypoint from before the oldest birth that can matter. At time 10
    // with a longest life of 2, waypoints at 5, 7 and 9 shrink to 7 and 9, as a birth at 8 needs
    // the place from 7.
    _waypoints.push_back({_time, place});
    while (_waypoints.size() > 1 && _waypoints[1].time < _time - lifetime.max) _waypoints.pop_front();
}

const Mat4& ParticleSystem::PlaceAt(double time) const {
    if (!worldSpace || _waypoints.empty()) return GetObject().LocalToWorld();
    const auto later = std::ranges::upper_bound(_waypoints, time, {}, &Waypoint::time);
    return (later == _waypoints.begin() ? later : later - 1)->place;
}

std::vector<ParticleSystem::Birth> ParticleSystem::RecentBirths() const {
    std::vector<Birth> births;
    for (const Run& run : _runs) {
        const double first = run.start + delay;
        const auto addEvery = [&](double interval, int count, std::uint32_t seed) {
            // Births are numbered from 0 at the end of the delay. At a rate of 4 and a longest
            // life of 2, 5 seconds after the first birth, newest is 20 and oldest is 12. The
            // minimum with the present time keeps this finite for a loop, whose last birth may lie
            // at infinity.
            const auto newest =
                static_cast<std::int64_t>(std::floor((std::min(_time, LastBirth(run)) - first) / interval));
            const auto oldest = static_cast<std::int64_t>(std::ceil((_time - lifetime.max - first) / interval));
            for (auto n = std::max({oldest, newest - MostBirths / count, std::int64_t{0}}); n <= newest; ++n) {
                const double time = first + static_cast<double>(n) * interval;
                if (time <= run.clearedAt || time >= run.stop) continue;
                for (int i = 0; i < count; ++i)
                    births.push_back({time, static_cast<std::uint32_t>(seed + n * count + i)});
            }
        };
        // Without a loop, the second burst is put beyond the end.
        if (burst > 0) addEvery(loop ? CycleOf(*this) : CycleOf(*this) * 2, burst, run.seed);
        // The offset of half the seed range keeps the stream's particles from repeating those of
        // the bursts.
        if (rate > 0) addEvery(1.0 / rate, 1, run.seed + (1u << 31));
    }
    return births;
}

}  // namespace engine
