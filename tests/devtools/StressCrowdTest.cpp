/*
 * Loads a level through the scene fixture with a stress crowd of 300 enemies, runs 30 frames, then
 * walks the game manager's live list. It checks that each enemy is active, how far out the crowd
 * stands and which pool indices occur.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

TEST(DevtoolsStressCrowd, KeepsTheWholeCrowdAliveOnAWideRingOfTheLevelsKinds) {
    test::GameSceneFixture game(1, {.isAdScene = false, .stressEnemies = 300});
    game.Load();
    game.Frames(30);
    const GameManager& gm = game.gm();
    ASSERT_EQ(gm.enemies.size(), 300u);

    std::set<int> spawnedKinds;
    const Vector3 hero = PlayerController::playerController->transform().position();
    int outsideTheLevelsCircle = 0;
    for (const EnemyController* enemy : gm.enemies) {
        EXPECT_TRUE(enemy->gameObject().activeInHierarchy());
        const Vector3 p = enemy->transform().position();
        const float flat = std::sqrt((p.x - hero.x) * (p.x - hero.x) + (p.z - hero.z) * (p.z - hero.z));
        // Flat distance leaves height out, and the 5 units of slack keep an enemy standing on the
        // level's own circle from counting as outside.
        outsideTheLevelsCircle += flat > LevelManager::kSpawnRadius + 5.0f ? 1 : 0;
        spawnedKinds.insert(enemy->poolIndex);
    }
    // Wider than the level's own spawn circle, so most of the crowd lies beyond it.
    EXPECT_GT(outsideTheLevelsCircle, 150);
    std::set<int> planKinds;
    for (const LevelData::EnemyData& entry : LevelManager::levelManager->levelData->enemies)
        planKinds.insert(entry.poolIndex);
    // Set equality works both ways: a planned kind that did not spawn fails just like a spawned
    // kind the plan lacks.
    EXPECT_EQ(spawnedKinds, planKinds);
}

}  // namespace
}  // namespace wb
