#pragma once

#include "enemies/EnemyController.h"
#include "platform/analytics/AnalyticsReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/storage/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "run/PlayerData.h"
#include "run/PlayerRecord.h"
#include "support/GameWorld.h"
#include "support/TestEnemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace wb::test {

// An enemy that stands where it is put (speed 0), so a test can see where the spawner placed it.
inline Template MakeTestEnemy(const int poolIndex) {
    EnemyNumbers numbers;
    numbers.moveSpeed = 0.0f;
    numbers.attackRange = 1.0f;
    numbers.experience = 1.0f;
    return EnemyTemplate(numbers, [poolIndex](EnemyRig& rig) {
        AddSpies(rig);
        rig.controller->poolIndex = poolIndex;
    });
}

// The game scene of a run, loaded by the tests themselves (nothing is stored until a test stores it).
// The run flow only stops the hero's fire: its volleys and its aim are not part of these tests.
class RunFixture : public ::testing::Test {
protected:
    GameWorld world;
    Engine& engine = world.engine;
    // What the scene's managers and pool are built with, read at every load.
    ManagersOptions& options = world.options.managers;
    PoolOptions& poolOptions = world.options.pool;
    const std::shared_ptr<const std::vector<AnalyticsReport>>& reports = world.reports;

    RunFixture() {
        world.options.hero.attackEnabled = false;
        world.options.hero.finderEnabled = false;
    }

    // Loads the scene and runs its first frame (the Start pass).
    void StartRun() {
        engine.scenes().LoadScene(GameWorld::kSceneName);
        Frame();
    }
    void Frame() { world.Frame(); }
    void RunFor(const float seconds) { world.RunFor(seconds); }

    KeyValueStore& store() { return engine.store(); }
    // The stored record as the game scene reads it.
    PlayerData Stored() { return ReadPlayerRecord(store(), DefaultPlayerRecord(950)); }
    void Store(const PlayerData& data) { WritePlayerRecord(store(), data); }

    GameManager& gm() const { return *GameManager::gm; }
    LevelManager& lm() const { return *LevelManager::levelManager; }
    PlayerController& hero() const { return *PlayerController::playerController; }
    PlayerStats& stats() const { return *hero().playerStats; }

    // The level manager's share of a kill: the enemy leaves the live list, the counter rises, the quota is
    // checked, and the body goes back to the pool.
    void Kill(EnemyController& enemy) {
        std::vector<EnemyController*>& live = gm().enemies;
        live.erase(std::find(live.begin(), live.end(), &enemy));
        hero().deadEnemyCount += 1;
        lm().CheckEnemyCount();
        enemy.gameObject().SetActive(false);
    }
    // Raises the kill counter to `kills`, checking the quota at every kill.
    void KillsUpTo(const int kills) {
        while (hero().deadEnemyCount < kills) {
            hero().deadEnemyCount += 1;
            lm().CheckEnemyCount();
        }
    }

    std::vector<AnalyticsKind> ReportKinds() const {
        std::vector<AnalyticsKind> kinds;
        for (const AnalyticsReport& report : *reports) kinds.push_back(report.kind);
        return kinds;
    }
};

}  // namespace wb::test
