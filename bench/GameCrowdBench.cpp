// The real game scene under a crowd: the scene built from the content, N enemies of the level's kinds
// kept alive on the stress ring around the hero, and the hero firing fast enough that about 300 of its
// bullets are in the air. What one frame costs, how that grows with the crowd, and the heap allocations
// of a steady frame (the target is zero).
//
// The hero cannot die and the quotas are out of reach, so the run stays in full swing however long the
// benchmark measures it. One scene serves every repetition of a size: building and warming up a crowd of
// 10,000 takes far longer than measuring it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "AllocationCounter.h"
#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "enemies/EnemyController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "projectiles/Bullet.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The hero runs a wide circle, so the crowd chases rather than piles onto it and the bullets fly out
// into the crowd instead of stopping at the muzzle.
constexpr float kOrbitPeriod = 10.0f;
// Volleys of twenty; the delay between them is tuned during the warm-up until about this many bullets fly
// (each flies up to 5 s, or stops a second at its first hit, so the crowd's density decides).
constexpr int kCrowdBulletCount = 20;
constexpr int kTargetBullets = 300;
constexpr float kFirstAttackDelay = 0.05f;
constexpr int kWarmUpSeconds = 20;
constexpr int kCountedFrames = 300;

struct Crowd {
    int enemies = 0;
    std::unique_ptr<Engine> engine;
    double allocationsPerFrame = 0.0;
    // Enemies the pools had to add while the allocations were counted: a pool that runs out grows, as
    // designed, and that growth is what any allocations of the count should be.
    std::size_t grownEnemies = 0;
};

const Content& SharedContent() {
    static const Content content = ContentLoader::LoadEmbedded();
    return content;
}

void Steer(Engine& engine) {
    const float angle = static_cast<float>(engine.time().time) * 6.2831853f / kOrbitPeriod;
    engine.input().SetAxis({std::cos(angle), std::sin(angle)});
}

void StepSteered(Engine& engine, const int frames) {
    for (int i = 0; i < frames; ++i) {
        Steer(engine);
        engine.Step(kFrame);
    }
}

std::size_t EnemyPoolEntries() {
    std::size_t entries = 0;
    for (const Pool<EnemyController>& pool : ObjectPool::SharedInstance->enemyList) entries += pool.size();
    return entries;
}

int LiveHeroBullets() {
    int live = 0;
    for (const Bullet* bullet :
         ObjectPool::SharedInstance
             ->bulletLists[static_cast<std::size_t>(PlayerController::playerController->bulletIndex)])
        live += bullet->gameObject().activeInHierarchy() ? 1 : 0;
    return live;
}

// Builds the crowd of `enemies` at level 1 and runs it until every pool, buffer and list has reached its
// size; then counts the allocations of a stretch of steady frames.
std::unique_ptr<Engine> BuildCrowd(const int enemies, double& allocationsPerFrame,
                                   std::size_t& grownEnemies) {
    auto engine = std::make_unique<Engine>();
    engine->random().SetSeed(7);
    GameSceneOptions options;
    options.stressEnemies = enemies;
    RegisterGameScenes(*engine, SharedContent(), options);
    StorePlayerLevel(engine->store(), 1);
    engine->scenes().LoadScene(kGameSceneName);
    engine->Step(kFrame);

    PlayerController& hero = *PlayerController::playerController;
    hero.startHp = hero.playerStats->hp = std::numeric_limits<float>::max();
    hero.playerStats->attackDelay = kFirstAttackDelay;
    hero.playerStats->bulletCount = kCrowdBulletCount;
    for (StageData& stage : LevelManager::levelManager->stageDatas)
        stage.stageEnemyCount = std::numeric_limits<int>::max();
    for (int second = 0; second < kWarmUpSeconds; ++second) {
        StepSteered(*engine, 60);
        // Two thirds of the way in the rate is left alone, so every pool reaches its size at the last one.
        if (second < kWarmUpSeconds * 2 / 3)
            hero.playerStats->attackDelay *=
                static_cast<float>(std::max(LiveHeroBullets(), 1)) / kTargetBullets;
    }

    const std::size_t entriesBefore = EnemyPoolEntries();
    const long long before = bench::AllocationCounter::Now();
    StepSteered(*engine, kCountedFrames);
    allocationsPerFrame = static_cast<double>(bench::AllocationCounter::Now() - before) / kCountedFrames;
    grownEnemies = EnemyPoolEntries() - entriesBefore;
    return engine;
}

// The crowd of the size asked for, kept for the next repetition; a new size replaces it (only one scene
// is alive at a time, since the scene's statics point into it).
Crowd& CrowdOf(const int enemies) {
    static Crowd crowd;
    if (crowd.enemies != enemies || !crowd.engine) {
        crowd.engine.reset();
        crowd.engine = BuildCrowd(enemies, crowd.allocationsPerFrame, crowd.grownEnemies);
        crowd.enemies = enemies;
    }
    return crowd;
}

void BM_GameCrowd(benchmark::State& state) {
    Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    Engine& engine = *crowd.engine;
    for (auto _ : state) {
        Steer(engine);
        engine.Step(kFrame);
    }
    state.counters["allocs_per_frame"] = crowd.allocationsPerFrame;
    state.counters["grownEnemies"] = static_cast<double>(crowd.grownEnemies);
    state.counters["liveEnemies"] = static_cast<double>(GameManager::gm->enemies.size());
    state.counters["liveBullets"] = LiveHeroBullets();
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
