// What one frame of the real game scene under a crowd costs (bench/GameCrowd.h), how that grows with the
// crowd, and the heap allocations of a steady frame (the target is zero). One scene serves every
// repetition of a size: building and warming up a crowd of 10,000 takes far longer than measuring it.
#include <benchmark/benchmark.h>

#include "GameCrowd.h"

namespace wb {
namespace {

// The crowd of the size asked for, kept for the next repetition; a new size replaces it (only one scene
// is alive at a time, since the scene's statics point into it).
bench::GameCrowd& CrowdOf(const int enemies) {
    static bench::GameCrowd crowd;
    static int size = 0;
    if (size != enemies || !crowd.engine) {
        crowd.engine.reset();
        crowd = bench::GameCrowd::Build(enemies);
        size = enemies;
    }
    return crowd;
}

void BM_GameCrowd(benchmark::State& state) {
    const bench::GameCrowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.Frame();
    state.counters["allocs_per_frame"] = crowd.allocationsPerFrame;
    state.counters["grownEnemies"] = static_cast<double>(crowd.grownEnemies);
    state.counters["grownCopies"] = static_cast<double>(crowd.grownCopies);
    state.counters["liveEnemies"] = crowd.LiveEnemies();
    state.counters["liveBullets"] = crowd.LiveHeroBullets();
}
BENCHMARK(BM_GameCrowd)
    ->Name("GameCrowd")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wb
