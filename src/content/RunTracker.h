#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wb {

class Engine;

// Watches the runs of the game scene from outside, frame by frame, and tells how the current one stands as
// the one JSON line the headless runner prints (and the browser's test hook returns): result, endedBy (on a
// lost run: the enemy kind or boss that dealt the killing hit, by its content name), level, stage,
// stages, kills, hp, money, seconds, frames, liveEnemies, hero {x, z}, playerLevel (the hero's level inside
// the run), skills (each kind chosen on the skill menu, with the times it was chosen) and, on a boss level,
// boss {kind, hp, maxHp, killed}.
//
// Each load of a scene is a new run (a restart button loads the game scene again): its result, frames and
// seconds start from nothing and the stored wallet and level are read anew. The first run is that of the
// scene active when the tracker is made, or else of the next one to load.
class RunTracker {
public:
    // Reads the stored wallet now, before the run, so that the money a finished run banked can be told.
    RunTracker(Engine& engine, bool isAdScene);

    // After each frame. A scene loaded at the end of that frame starts the next run there; one loaded between
    // frames is seen after the next frame, which the new run then does not count.
    void AfterFrame();
    bool isOver() const { return result != "running"; }

    nlohmann::ordered_json Line() const;

private:
    // A run begins before its first frame: the record as the game manager is about to read it, and the clock.
    void StartRun();

    Engine& engine;
    bool adScene = false;
    // The scene load whose run this is (the engine counts loads).
    int trackedLoad = 0;
    int walletBefore = 0;
    int frameCount = 0;
    double startTime = 0.0;
    // The run's level number, read from the record before the run (a win raises the record's).
    int level = 0;
    std::string result = "running";
};

}  // namespace wb
