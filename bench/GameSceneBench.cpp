// The real game scene built from the real content: how long a load takes, and what one frame of a run in
// full swing costs (a full crowd chasing an orbiting hero, volleys, kills, respawns from the pools,
// pickups flying), with the heap allocations per frame there.
//
// The hero cannot die and the quotas are out of reach, so the run stays in full swing for as long as the
// benchmark measures it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "AllocationCounter.h"
#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "content/SkillPicker.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "skills/SkillManager.h"

namespace wb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kOrbitPeriod = 10.0f;

const Content& SharedContent() {
    static const Content content = ContentLoader::LoadEmbedded();
    return content;
}

// A player takes the first skill on offer as soon as the menu opens, as the headless runner does: the
// menu pauses the run otherwise.
void Steer(Engine& engine) {
    PickSkill(SkillPick::First, engine.random());
    const float angle = static_cast<float>(engine.time().time) * 6.2831853f / kOrbitPeriod;
    engine.input().SetAxis({std::cos(angle), std::sin(angle)});
}

void BM_GameSceneLoad(benchmark::State& state) {
    Engine engine;
    RegisterGameScenes(engine, SharedContent());
    for (auto _ : state) {
        engine.scenes().LoadScene(kGameSceneName);
        engine.Step(kFrame);
    }
    state.counters["objects"] = engine.activeScene()->objectCount();
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    Engine engine;
    engine.random().SetSeed(7);
    RegisterGameScenes(engine, SharedContent());
    StorePlayerLevel(engine.store(), static_cast<int>(state.range(0)));
    engine.scenes().LoadScene(kGameSceneName);
    engine.Step(kFrame);

    PlayerController& hero = *PlayerController::playerController;
    hero.startHp = hero.playerStats->hp = std::numeric_limits<float>::max();
    for (StageData& stage : LevelManager::levelManager->stageDatas)
        stage.stageEnemyCount = std::numeric_limits<int>::max();
    // Warm up: the crowd fills, every pool entry in use has been used once.
    for (int i = 0; i < 60 * 30; ++i) {
        Steer(engine);
        engine.Step(kFrame);
    }

    const int killsBefore = hero.deadEnemyCount;
    const long long allocationsBefore = bench::AllocationCounter::Now();
    long long frames = 0;
    for (auto _ : state) {
        Steer(engine);
        engine.Step(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCounter::Now() - allocationsBefore) /
        static_cast<double>(frames);
    state.counters["kills/s"] = static_cast<double>(hero.deadEnemyCount - killsBefore) /
                                (static_cast<double>(frames) * static_cast<double>(kFrame));
    state.counters["liveEnemies"] = static_cast<double>(GameManager::gm->enemies.size());
}
BENCHMARK(BM_GameSceneFrame)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

// A level-1 run as authored (its quotas, stages and spawning), the hero only unable to die: once the first
// stage is over and every pool, buffer and list has met the second, a stretch of frames is counted for
// heap allocations, outside the timing loop; the loop then times frames of the same run.
//
// The run may be won inside the stretch. The frame in which it ends stores the record (one write, a JSON
// text) and opens the end of the run: it is counted apart, and the stretch stops there. Every other frame
// counted is a steady frame of play, the one the target of zero is for.
void BM_LevelRunAfterFirstStage(benchmark::State& state) {
    constexpr int kCountedFrames = 3600;
    constexpr int kMaxFramesToSecondStage = 60 * 600;
    constexpr int kSettleFrames = 60 * 30;
    Engine engine;
    engine.random().SetSeed(7);
    RegisterGameScenes(engine, SharedContent());
    StorePlayerLevel(engine.store(), 1);
    engine.scenes().LoadScene(kGameSceneName);
    engine.Step(kFrame);
    PlayerController& hero = *PlayerController::playerController;
    hero.startHp = hero.playerStats->hp = std::numeric_limits<float>::max();
    const LevelManager& levels = *LevelManager::levelManager;
    for (int i = 0; i < kMaxFramesToSecondStage && levels.stageCounter < 2; ++i) {
        Steer(engine);
        engine.Step(kFrame);
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        Steer(engine);
        engine.Step(kFrame);
    }

    long long steadyAllocations = 0;
    long long endFrameAllocations = 0;
    int steadyFrames = 0;
    // Each menu's opening builds its entries: real play, counted with the rest.
    int menus = 0;
    for (int frame = 0; frame < kCountedFrames && !GameManager::gm->isGameFinish; ++frame) {
        menus += SkillManager::skillManager->IsMenuOpen() ? 1 : 0;
        Steer(engine);
        const long long before = bench::AllocationCounter::Now();
        engine.Step(kFrame);
        const long long made = bench::AllocationCounter::Now() - before;
        if (GameManager::gm->isGameFinish) {
            endFrameAllocations = made;
        } else {
            steadyAllocations += made;
            ++steadyFrames;
        }
    }
    const bool runEnded = GameManager::gm->isGameFinish;
    for (auto _ : state) {
        Steer(engine);
        engine.Step(kFrame);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / std::max(steadyFrames, 1);
    state.counters["allocations"] = static_cast<double>(steadyAllocations);
    state.counters["countedFrames"] = steadyFrames;
    state.counters["menus"] = menus;
    state.counters["runEnded"] = runEnded ? 1 : 0;
    // The allocations of the one frame in which the run ended (the record's write among them); 0 when the
    // stretch ended first.
    state.counters["endFrameAllocations"] = static_cast<double>(endFrameAllocations);
    state.counters["stage"] = levels.stageCounter;
}
BENCHMARK(BM_LevelRunAfterFirstStage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wb
