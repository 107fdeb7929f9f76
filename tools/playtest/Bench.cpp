/*
 * Times a heavy battle on a 12 x 14 board and prints the figures as one JSON object. It stages the
 * level, builds a maze of forty towers, and starts a wave whose enemies are given huge health
 * until all are out. Then it times 600 steps and draws a picture after every twentieth, keeping
 * step and draw times apart. The run counts as failed if fewer than 200 enemies are listed at the
 * end, since its times would then describe a lighter load.
 */
#include <chrono>
#include <iostream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "game/enemies/Enemy.h"
#include "game/levels/EnemySpawner.h"
#include "playtest/Camcorder.h"
#include "playtest/Commands.h"
#include "playtest/Stage.h"
#include "services/time/TimeManager.h"

namespace playtest {
namespace {

using namespace game;

constexpr int TowerCount = 40;
constexpr int EnemyCount = 200;
constexpr int MeasuredSteps = 600;
// 600 steps at 20 a picture give 30 draw times.
constexpr int StepsPerPicture = 20;

// The amounts add up to EnemyCount (90 + 60 + 34 + 12 + 4 = 200). Change them together, or the
// battle never counts as full.
constexpr std::string_view LargestBoard = R"({
  "GridSize": [12, 14], "AimIndex": [6, 1],
  "CellInfos": [{"CellType": "Fire", "pos": [2, 11]}, {"CellType": "Poison", "pos": [4, 9]}],
  "Figures": [{"figuresType": ["Figure1", "Figure2", "Figure3"]}],
  "FiguresPool": ["Figure1", "Figure2", "Figure3"],
  "WaveInfos": [{"entrances": [{"StartIndex": [1, 15], "SpawnInfos": [{"SpawnRate": 0.18, "EnemyInfos": [
    {"Type": "Soldier0", "Amount": 90}, {"Type": "Soldier1", "Amount": 60}, {"Type": "Soldier2", "Amount": 34},
    {"Type": "Soldier3", "Amount": 12}, {"Type": "Soldier4", "Amount": 4}]}]}]}]
})";

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone, and needs at least one value. The
// index rounds down: of 600 values, 50 percent picks index 299 and 99 percent index 593. The
// result is rounded to three decimals.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return std::round(values.at((values.size() - 1) * percent / 100) * 1000) / 1000;
}

/// A serpentine of walls with every kind of tower on them.
void BuildMaze() {
    constexpr int Domino = 1;
    constexpr int Pillar = 13;
    int towers = 0;
    // Six rows of seven would make 42 towers, so the last row stops two short.
    for (int row = 13; row >= 3; row -= 2) {
        // A full row spans 11 of the 12 columns. Starting at 1 leaves column 12 open and starting
        // at 2 leaves column 1 open, so the route has to wind.
        int column = row % 4 == 1 ? 1 : 2;
        for (const int id : {Domino, Pillar, Domino, Pillar, Domino, Pillar, Domino}) {
            if (towers == TowerCount) return;
            const auto tower = towers % 2 ? AttackModuleType::Tesla : AttackModuleType::Mortar;
            // Levels cycle from 1 to 5, while the tower type alternates.
            StandFigure(id, {column, row}, 1 + towers++ % 5, tower);
            column += id == Domino ? 2 : 1;
        }
    }
}

/// Makes the enemies too tough to die, and says whether all of them are out.
bool HardenEnemies() {
    // Runs as the condition of a wait, so enemies that came out since the last check are hardened
    // too. Empty references are skipped but still count in the size below.
    for (const Ref<Enemy>& enemy : EnemySpawner::enemies) {
        if (enemy) enemy->SetHealth(1e6f);
    }
    return std::ssize(EnemySpawner::enemies) >= EnemyCount;
}

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes.
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

bool RunBench(const SessionOptions& options, const std::filesystem::path& picture) {
    Session session(options);
    const double startTime = Milliseconds([&] { StartStaged(session, LargestBoard); });

    session.Wait(1.5f);
    BuildMaze();
    session.Wait(0.5f);
    EnemySpawner::Instance->StartWave();
    TimeManager::SpeedUp();
    // The outcome is not checked here; the count after the measurement decides whether the run is
    // valid.
    session.Until(HardenEnemies, 60);

    std::vector<double> stepTimes, drawTimes;
    platform::DrawStats most;
    // The first picture starts the graphics driver, so it is drawn before the timing begins.
    session.GetCamcorder().Draw();
    for (int step = 1; step <= MeasuredSteps; ++step) {
        stepTimes.push_back(Milliseconds([&] { session.Step(); }));
        if (step % StepsPerPicture != 0) continue;
        drawTimes.push_back(Milliseconds([&] {
            const platform::DrawStats frame = session.GetCamcorder().Draw();
            // Each maximum is taken on its own, so the two may come from different frames.
            most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
        }));
    }
    if (!picture.empty()) session.Screenshot(picture);

    std::cout << nlohmann::ordered_json{{"step_ms_p50", Percentile(stepTimes, 50)},
                                        {"step_ms_p99", Percentile(stepTimes, 99)},
                                        {"draw_ms_p50", Percentile(drawTimes, 50)},
                                        {"draw_calls", most.drawCalls},
                                        {"triangles", most.triangles},
                                        {"peak_rss_mb", PeakMemoryMegabytes()},
                                        {"start_ms", std::round(startTime)}}
              << '\n';

    const bool fullBattle = std::ssize(EnemySpawner::enemies) >= EnemyCount;
    if (!fullBattle) log::Error("The battle ended with only {} enemies", EnemySpawner::enemies.size());
    return fullBattle;
}

}  // namespace playtest
