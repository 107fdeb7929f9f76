/*
 * Two benchmarks of the engine without the game: one steps a world crowded with moving objects and
 * endless tweens, the other rebuilds a navigation surface from a winding strip of triangles. Both
 * prepare their data before the timed loop, so only the stepping or the building is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavSurface.h"
#include "engine/scene/World.h"
#include "engine/tween/Motion.h"

namespace {

using namespace engine;

class Spinner : public Component {
    void Update() override { GetObject().SetLocalPosition(GetObject().LocalPosition() + Up * Time::Delta()); }
};

void StepWith5000ObjectsAnd1000Tweens(benchmark::State& state) {
    World world;
    // Each pass makes a parent and four children, so 1000 passes give 5000 spinners and 1000
    // tweens.
    for (int i = 0; i < 1000; ++i) {
        Object& parent = Object::Create("Parent");
        parent.Add<Spinner>();
        for (int k = 0; k < 4; ++k) parent.AddChild("Child").Add<Spinner>();
        // Endless loops keep all the tweens running, however many steps the benchmark takes.
        tween::Scale(parent, 2, 1).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) world.Step();
}
BENCHMARK(StepWith5000ObjectsAnd1000Tweens)->Unit(benchmark::kMillisecond);

// A serpentine over the largest board, 12 x 14 cells.
void BuildNavigationMesh(benchmark::State& state) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    const auto addStrip = [&](Vec3 from, Vec3 to) {
        const Vec3 low = from - Vec3(0.6f), high = to + Vec3(0.6f);
        // The indices must go in before the vertices: until then the vertex count is the index of
        // this strip's first corner. The two triangles share the edge between corners 1 and 2.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(vertices.size() + corner);
        vertices.insert(vertices.end(), {low, {high.x, 0, low.z}, {low.x, 0, high.z}, high});
    };
    for (int row = 0; row < 7; ++row) {
        addStrip({0, 0, row * 4}, {22, 0, row * 4});
        // The connector sits at x = 0 after even rows and at x = 22 after odd ones, which makes
        // the path wind.
        addStrip({row % 2 * 22, 0, row * 4}, {row % 2 * 22, 0, row * 4 + 4});
    }
    World world;
    auto& surface = Object::Create("Surface").Add<NavSurface>();
    for (auto _ : state) surface.Build(vertices, indices);
}
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace
