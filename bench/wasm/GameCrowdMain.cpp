// The crowd benchmark of bench/GameCrowd.h compiled to WebAssembly, one short run under node: the same
// scene and warm-up as the native GameCrowd/1000, then frames timed by the wall clock. It prints one line
// with the median of its rounds, to set beside the native figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "GameCrowd.h"

int main() {
    // Set-up: the crowd of the native benchmark's reference size, warmed up the same way.
    constexpr int kEnemies = 1000;
    constexpr int kRounds = 5;
    constexpr int kFramesPerRound = 60;
    const wb::bench::GameCrowd crowd = wb::bench::GameCrowd::Build(kEnemies);

    // Measure: rounds of frames, each timed whole.
    std::vector<double> millisecondsPerFrame;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerRound; ++frame) crowd.Frame();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        millisecondsPerFrame.push_back(elapsed.count() / kFramesPerRound);
    }
    std::sort(millisecondsPerFrame.begin(), millisecondsPerFrame.end());

    // Report.
    std::printf(
        "GameCrowd/%d (wasm): %.3f ms per frame (median of %d rounds of %d frames), allocs_per_frame=%g "
        "liveEnemies=%d liveBullets=%d\n",
        kEnemies, millisecondsPerFrame[kRounds / 2], kRounds, kFramesPerRound, crowd.allocationsPerFrame,
        crowd.LiveEnemies(), crowd.LiveHeroBullets());
    return 0;
}
