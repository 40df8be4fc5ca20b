#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wb {

class Engine;

// Watches one run of the game scene from outside, frame by frame, and tells how it stands as the one JSON
// line the headless runner prints (and the browser's test hook returns): result, level, stage, stages,
// kills, hp, money, seconds, frames, liveEnemies, hero {x, z}.
class RunTracker {
public:
    // Reads the stored wallet now, before the run, so that the money a finished run banked can be told.
    RunTracker(Engine& engine, bool isAdScene);

    // After each frame of the game scene.
    void AfterFrame();
    bool isOver() const { return result != "running"; }
    const std::string& outcome() const { return result; }
    int frames() const { return frameCount; }

    nlohmann::ordered_json Line() const;

private:
    Engine& engine;
    bool adScene = false;
    int walletBefore = 0;
    int frameCount = 0;
    int level = 0;
    std::string result = "running";
};

}  // namespace wb
