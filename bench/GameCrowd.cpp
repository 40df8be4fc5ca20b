#include "GameCrowd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AllocationCounter.h"
#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleEffect.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "skills/SkillManager.h"
#include "world/ObjectPool.h"

namespace wb::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The hero runs a wide circle, so the crowd chases rather than piles onto it and the bullets fly out
// into the crowd instead of stopping at the muzzle.
constexpr float kOrbitPeriod = 10.0f;
// Volleys of twenty; the delay between them is tuned during the warm-up until about this many bullets fly
// (each flies up to 5 s, or stops a second at its first hit, so the crowd's density decides).
constexpr int kCrowdBulletCount = 20;
constexpr int kTargetBullets = 300;
constexpr float kFirstAttackDelay = 0.1f;
// Seconds a fire rate is held before the live bullets are counted against the target: longer than a
// bullet flies.
constexpr int kRateHoldSeconds = 6;
constexpr int kWarmUpSeconds = 20;
constexpr int kCountedFrames = 300;

const Content& SharedContent() {
    static const Content content = ContentLoader::LoadEmbedded();
    return content;
}

std::size_t EnemyPoolEntries() {
    std::size_t entries = 0;
    for (const Pool<EnemyController>& pool : ObjectPool::SharedInstance->enemyList) entries += pool.size();
    return entries;
}

std::size_t PoolEntries() {
    std::size_t entries = 0;
    ObjectPool::SharedInstance->ForEachPool([&entries](const auto& pool) { entries += pool.size(); });
    return entries;
}

}  // namespace

void GameCrowd::Frame() const {
    const float angle = static_cast<float>(engine->time().time) * 6.2831853f / kOrbitPeriod;
    engine->input().SetAxis({std::cos(angle), std::sin(angle)});
    engine->Step(kFrame);
}

int GameCrowd::LiveEnemies() const { return static_cast<int>(GameManager::gm->enemies.size()); }

int GameCrowd::LiveHeroBullets() const {
    int live = 0;
    for (const Bullet* bullet :
         ObjectPool::SharedInstance
             ->bulletLists[static_cast<std::size_t>(PlayerController::playerController->bulletIndex)])
        live += bullet->gameObject().activeInHierarchy() ? 1 : 0;
    return live;
}

GameCrowd GameCrowd::Build(const int enemies) {
    GameCrowd crowd;
    crowd.engine = std::make_unique<Engine>();
    Engine& engine = *crowd.engine;
    engine.random().SetSeed(7);
    GameSceneOptions options;
    options.stressEnemies = enemies;
    RegisterGameScenes(engine, SharedContent(), options);
    StorePlayerLevel(engine.store(), 1);
    engine.scenes().LoadScene(kGameSceneName);
    engine.Step(kFrame);

    PlayerController& hero = *PlayerController::playerController;
    hero.startHp = hero.playerStats->hp = std::numeric_limits<float>::max();
    hero.playerStats->attackDelay = kFirstAttackDelay;
    hero.playerStats->bulletCount = kCrowdBulletCount;
    // The skill menu would pause the game at the first level-up and leave the crowd standing still.
    SkillManager::skillManager->dontOpenBar = true;
    for (StageData& stage : LevelManager::levelManager->stageDatas)
        stage.stageEnemyCount = std::numeric_limits<int>::max();
    for (int second = 0; second < kWarmUpSeconds; ++second) {
        for (int frame = 0; frame < 60; ++frame) crowd.Frame();
        // Two thirds of the way in the rate is left alone, so every pool reaches its size by the end.
        // The live count follows a change of rate only a bullet's life later (up to 5 s), so the rate is
        // corrected in full, but only after it has held that long: the count is then the rate times the
        // bullets' mean life, and the correction lands on the target.
        if (second % kRateHoldSeconds == kRateHoldSeconds - 1 && second < kWarmUpSeconds * 2 / 3)
            hero.playerStats->attackDelay *=
                static_cast<float>(std::max(crowd.LiveHeroBullets(), 1)) / kTargetBullets;
    }

    const std::size_t enemiesBefore = EnemyPoolEntries();
    const std::size_t copiesBefore = PoolEntries();
    const long long before = AllocationCounter::Now();
    for (int frame = 0; frame < kCountedFrames; ++frame) crowd.Frame();
    crowd.allocationsPerFrame = static_cast<double>(AllocationCounter::Now() - before) / kCountedFrames;
    crowd.grownEnemies = EnemyPoolEntries() - enemiesBefore;
    crowd.grownCopies = PoolEntries() - copiesBefore;
    return crowd;
}

}  // namespace wb::bench
