#include "run/LevelManager.h"

#include "enemies/EnemyController.h"
#include "platform/core/Scene.h"
#include "platform/random/Random.h"
#include "player/PlayerController.h"
#include "run/FinalManager.h"
#include "run/GameManager.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"
#include "world/ObjectPool.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wb {
namespace {

// An ad scene scatters its enemies between these distances instead of the fixed circle.
constexpr float kAdSpawnRadiusMin = 17.0f;
constexpr float kAdSpawnRadiusMax = 23.0f;

// The stage change, 6 s in all: the banner pulses while the hero teleports, shrinks and goes; the enemies
// are hidden at 3.5 s and placed again around the hero at 6 s.
constexpr float kTeleportTime = 2.0f;
constexpr float kBannerGoneTime = 0.5f;
constexpr float kEnemiesHiddenTime = 2.5f;

// The position of the level to play: the one whose number matches, else the last one below the first
// number greater than `storedLevel`; a number past every level replays the last one.
size_t ChooseLevel(const std::vector<LevelData>& levels, const int storedLevel) {
    for (size_t k = 0; k < levels.size(); ++k) {
        if (levels[k].level == storedLevel) return k;
        if (storedLevel < levels[k].level && k > 0) return k - 1;
    }
    return levels.size() - 1;
}

}  // namespace

void LevelManager::Awake() { scene().Publish(levelManager, this); }

void LevelManager::Start() {
    isNextStage = false;
    if (allLevels.empty()) return;

    const int storedLevel = GameManager::gm->GetData().playerLevel;
    levelData = &allLevels[ChooseLevel(allLevels, storedLevel)];
    if (levelData->enemies.empty()) return;

    stageDatas = levelData->stageDatas;
    if (!stageDatas.empty()) {
        maxEnemyCount = stageDatas.front().maxEnemyCount;
        hud->ShowFirstQuota(PlayerController::playerController->deadEnemyCount,
                            stageDatas.front().stageEnemyCount);
    }
    stageMaxCount = static_cast<int>(stageDatas.size());
    stageCounter = 1;
    hud->ShowStage(stageCounter, stageMaxCount);
    hasBoss = levelData->hasBoss;
    // The plan's order can fill every place with one kind: each of its pools is made for the largest cap.
    int mostAlive = 0;
    for (const StageData& stage : stageDatas) mostAlive = std::max(mostAlive, stage.maxEnemyCount);
    if (ObjectPool::SharedInstance != nullptr) {
        for (const LevelData::EnemyData& entry : levelData->enemies)
            ObjectPool::SharedInstance->ReserveEnemies(entry.poolIndex, mostAlive);
        // The run's list of the living, which a crowd at its largest must not grow.
        GameManager::gm->enemies.reserve(ObjectPool::SharedInstance->enemyCapacity());
    }
    skillManager->SetData();
    if (!dontSpawn) StartRoutine(SpawnDelay());
}

Routine LevelManager::SpawnDelay() {
    GameManager& gm = *GameManager::gm;
    const auto runOver = [&gm] { return gm.isGameFinish || gm.isBossFight; };

    // One pass over the plan, then the plan repeats from its first entry.
    for (;;) {
        bool placedAny = false;
        for (const LevelData::EnemyData& entry : levelData->enemies) {
            if (runOver()) co_return;
            for (int i = 0; i < entry.count; ++i) {
                // Wait for room: a free place under the stage's cap, and no stage change under way.
                while ((static_cast<int>(gm.enemies.size()) >= maxEnemyCount && !gm.isGameFinish) ||
                       isNextStage)
                    co_await NextFrame();
                if (runOver()) co_return;

                EnemyController* enemy = ObjectPool::SharedInstance->GetPooledEnemy(entry.poolIndex);
                if (enemy == nullptr) {
                    // The pool is spent and may not grow: this one is skipped, the next tried a frame later.
                    co_await NextFrame();
                    continue;
                }
                enemy->transform().SetPosition(FindPos(SpawnRadius()));
                enemy->gameObject().SetActive(true);
                gm.enemies.push_back(enemy);
                enemy->Spawn();
                placedAny = true;
            }
        }
        if (runOver()) co_return;
        // A pass that put nothing into play (every count 0) must not start the next in the same frame.
        if (!placedAny) co_await NextFrame();
    }
}

float LevelManager::SpawnRadius() const {
    return GameManager::gm->isAdScene ? random().Range(kAdSpawnRadiusMin, kAdSpawnRadiusMax) : kSpawnRadius;
}

Vector3 LevelManager::FindPos(const float _radius) {
    const float dx = random().Range(-_radius, _radius);
    const int side = random().Range(0, 2);
    // dx is uniform along the x axis (not the angle); dz puts the point on the circle.
    float dz = std::sqrt(std::max(0.0f, _radius * _radius - dx * dx));
    if (side == 0) dz = -dz;
    const Vector3 hero = PlayerController::playerController->transform().position();
    return {hero.x + dx, 0.0f, hero.z + dz};
}

void LevelManager::CheckEnemyCount() {
    GameManager& gm = *GameManager::gm;
    if (stageDatas.empty()) {
        if (!gm.isBossFight) gm.Win();
        return;
    }

    const int kills = PlayerController::playerController->deadEnemyCount;
    const int quota = stageDatas.front().stageEnemyCount;
    hud->ShowQuota(kills, quota, gameObject());
    if (kills < quota) return;

    stageDatas.erase(stageDatas.begin());
    if (!stageDatas.empty()) {
        stageCounter += 1;
        hud->ShowStage(stageCounter, stageMaxCount);
        StartRoutine(NextStage());
        return;
    }
    if (hasBoss && finalManager != nullptr) {
        hud->HideStage();
        // Spawning stays paused from here on; the boss's death ends the run.
        isNextStage = true;
        finalManager->Final();
        return;
    }
    gm.Win();
}

Routine LevelManager::NextStage() {
    GameManager& gm = *GameManager::gm;

    // 1. Banner pulses while the hero teleports.
    isNextStage = true;
    hud->PulseNextStageBanner();
    PlayerController::playerController->Teleport();
    co_await Wait(kTeleportTime);

    // 2. Banner shrinks away.
    hud->ShrinkNextStageBanner();
    co_await Wait(RunHud::kNextStageShrinkSeconds);

    // 3. Banner gone.
    hud->HideNextStageBanner();
    co_await Wait(kBannerGoneTime);

    // 4. The live enemies are hidden (they stay in the list) and the new stage's quota is shown.
    for (size_t i = 0; i < gm.enemies.size(); ++i) gm.enemies[i]->gameObject().SetActive(false);
    // A later kill may already have finished the last stage while this change was under way.
    if (!stageDatas.empty()) {
        hud->ShowQuota(PlayerController::playerController->deadEnemyCount, stageDatas.front().stageEnemyCount,
                       gameObject());
        maxEnemyCount = stageDatas.front().maxEnemyCount;
    }
    co_await Wait(kEnemiesHiddenTime);

    // 5. The same enemies come back around the hero, and spawning resumes.
    for (size_t i = 0; i < gm.enemies.size(); ++i) {
        EnemyController& enemy = *gm.enemies[i];
        enemy.gameObject().SetActive(true);
        enemy.transform().SetPosition(FindPos(kSpawnRadius));
        enemy.Spawn();
    }
    isNextStage = false;
}

}  // namespace wb
