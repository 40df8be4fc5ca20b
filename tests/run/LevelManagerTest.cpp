/*
 * Loads runs with small hand-made levels and checks how the level manager chooses a level, keeps
 * the number of living enemies at the stage's cap, counts kills against a quota and moves from
 * stage to stage. A stage is written as quota, name and cap. Kill takes a living enemy out, while
 * KillsUpTo raises only the counter, which suits the tests that switch spawning off. Options and
 * the stored record are set before StartRun, which loads the scene afresh, so the managers are
 * fetched again through the accessors afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/RoutineScheduler.h"
#include "platform/tween/TweenService.h"
#include "run/RunTestScene.h"

namespace wb {
namespace {

using test::MakeLevel;
using test::RunFixture;

float FlatDistance(const Vector3 a, const Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class RunLevelManager : public RunFixture {
protected:
    RunLevelManager() {
        engine.random().SetSeed(7);
        poolOptions.enemies.push_back({test::MakeTestEnemy(0), 4});
        poolOptions.enemies.push_back({test::MakeTestEnemy(1), 4});
    }

    double Now() { return engine.time().time; }
    // Counts every routine the level manager owns, stage changes included, so the number stands
    // for the spawner only while no stage change is running.
    int SpawnerRoutines() { return engine.activeScene()->routines().CountOf(lm()); }
    // Runs frames until `done` holds and returns the game time that took.
    double SecondsUntil(const std::function<bool()>& done, const float limit = 10.0f) {
        const double start = Now();
        // Missing the limit fails the test but still returns the time spent. Calls made one after
        // another each measure from where the last one stopped.
        EXPECT_TRUE(engine.RunUntil(done, limit));
        return Now() - start;
    }
};

TEST_F(RunLevelManager, LevelChoiceWalksTheAuthoredLevels) {
    struct Case {
        std::vector<int> authored;
        int stored;
        size_t chosen;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 3, 2}, {{1, 2, 3, 4, 5}, 7, 4},  // past the last level: the last one is replayed
        {{1, 2, 3, 4, 5}, 8, 4}, {{1, 3, 2}, 2, 0},        // the walk stops at 3 and takes the one before it
        {{2, 3}, 1, 0},                                    // below the first level: the first one
        {{1, 3}, 2, 0},          {{4}, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        options.levels.clear();
        for (const int number : c.authored) {
            LevelData level;  // no spawn plan: the set-up stops after the choice
            level.level = number;
            options.levels.push_back(level);
        }
        Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, c.stored));
        StartRun();
        // Comparing addresses shows that levelData points into the manager's own list, not at a
        // copy with the same number.
        EXPECT_EQ(lm().levelData, &lm().allLevels[c.chosen]);
        EXPECT_EQ(SkillManager::skillManager, nullptr);
        EXPECT_EQ(SpawnerRoutines(), 0);
    }
}

TEST_F(RunLevelManager, WithoutLevelsTheSceneRunsWithoutStagesOrSpawning) {
    StartRun();
    RunFor(1.0f);
    EXPECT_EQ(lm().levelData, nullptr);
    EXPECT_EQ(SkillManager::skillManager, nullptr);
    EXPECT_TRUE(gm().enemies.empty());
}

TEST_F(RunLevelManager, SetUpShowsTheFirstStage) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{20, "a", 8}, {45, "b", 6}, {80, "c", 4}})};
    StartRun();
    EXPECT_EQ(lm().hud->enemyCounterText->text, "0/20");
    EXPECT_EQ(lm().hud->stageText->text, "Stage 1/3");
    EXPECT_EQ(lm().hud->counterBar->fillAmount, 0.0f);
    EXPECT_EQ(lm().maxEnemyCount, 8);
    EXPECT_EQ(lm().stageCounter, 1);
    EXPECT_EQ(lm().stageMaxCount, 3);
    EXPECT_FALSE(lm().isNextStage);
    EXPECT_EQ(SkillManager::skillManager, lm().skillManager);
    RunFor(0.5f);
    EXPECT_TRUE(gm().enemies.empty());
}

TEST_F(RunLevelManager, FindPosIsOnTheCircleAroundTheHeroWithUniformX) {
    options.levels = {MakeLevel(1, {{20, "a", 0}})};
    StartRun();
    const Vector3 hero{5.0f, 3.0f, -7.0f};
    PlayerController::playerController->transform().SetPosition(hero);
    for (const float radius : {20.0f, 3.5f}) {
        SCOPED_TRACE(radius);
        int below = 0;
        int nearMiddle = 0;
        float lowestX = radius;
        float highestX = -radius;
        constexpr int kSamples = 4000;
        for (int i = 0; i < kSamples; ++i) {
            const Vector3 p = lm().FindPos(radius);
            // The height is 0 and not the hero's 3: only x and z follow the hero.
            ASSERT_EQ(p.y, 0.0f);
            ASSERT_NEAR(FlatDistance(p, hero), radius, 1e-3f);
            const float dx = p.x - hero.x;
            lowestX = std::min(lowestX, dx);
            highestX = std::max(highestX, dx);
            if (p.z < hero.z) ++below;
            if (std::fabs(dx) < radius / 2) ++nearMiddle;
        }
        // Half of 4000 samples is 2000, with a standard deviation of about 32. The margins of 400
        // here and 200 below leave ample room for chance, yet the second still excludes the 1333
        // that a uniform angle would give.
        EXPECT_NEAR(below, kSamples / 2, kSamples / 10);
        // The outer twentieth of the radius is 2.5% of the x range, so 4000 uniform samples
        // practically cannot miss it at either end.
        EXPECT_LT(lowestX, -0.95f * radius);
        EXPECT_GT(highestX, 0.95f * radius);
        // Uniform in x, half the points lie within half a radius of the middle (a uniform angle gives a
        // third).
        EXPECT_NEAR(nearMiddle, kSamples / 2, kSamples / 20);
    }
}

TEST_F(RunLevelManager, SpawnerFillsTheCapInOneFrameFollowingThePlan) {
    LevelData level = MakeLevel(1, {{20, "a", 8}});
    // Each entry gives a pool index and a count. Two of kind 0 and one of kind 1 repeat until the
    // cap of 8 cuts the third pass short after its second enemy. That takes six of kind 0 from a
    // pool of four, so the pool has to grow.
    level.enemies = {{"first", 0, 2}, {"second", 1, 1}};
    options.levels = {level};
    StartRun();

    ASSERT_EQ(gm().enemies.size(), 8u);
    std::vector<int> kinds;
    const Vector3 hero = PlayerController::playerController->transform().position();
    for (EnemyController* enemy : gm().enemies) {
        kinds.push_back(enemy->poolIndex);
        EXPECT_TRUE(enemy->gameObject().activeInHierarchy());
        EXPECT_NEAR(FlatDistance(enemy->transform().position(), hero), 20.0f, 1e-3f);
    }
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0}));

    // A kill is replaced on the next frame by the next enemy of the plan.
    Kill(*gm().enemies[3]);
    EXPECT_EQ(gm().enemies.size(), 7u);
    Frame();
    ASSERT_EQ(gm().enemies.size(), 8u);
    // The ninth enemy completes the third pass: the spawner keeps its place in the plan between
    // frames and does not start over.
    EXPECT_EQ(gm().enemies.back()->poolIndex, 1);
    RunFor(1.0f);
    EXPECT_EQ(gm().enemies.size(), 8u);
}

TEST_F(RunLevelManager, AdSceneSpawnsBetween17And23) {
    options.isAdScene = true;
    options.levels = {MakeLevel(1, {{20, "a", 30}})};
    StartRun();
    ASSERT_EQ(gm().enemies.size(), 30u);
    const Vector3 hero = PlayerController::playerController->transform().position();
    float nearest = 100.0f;
    float farthest = 0.0f;
    for (EnemyController* enemy : gm().enemies) {
        const float d = FlatDistance(enemy->transform().position(), hero);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    EXPECT_GE(nearest, 17.0f - 1e-3f);
    EXPECT_LE(farthest, 23.0f + 1e-3f);
    EXPECT_GT(farthest - nearest, 2.0f);
}

TEST_F(RunLevelManager, SpentPoolThatMayNotGrowIsSkipped) {
    poolOptions.mayGrow = false;
    // Assigning drops the pools the fixture added, leaving three bodies for a cap of eight.
    poolOptions.enemies = {{test::MakeTestEnemy(0), 3}};
    options.levels = {MakeLevel(1, {{20, "a", 8}})};
    StartRun();
    EXPECT_EQ(gm().enemies.size(), 3u);
    RunFor(0.5f);
    EXPECT_EQ(gm().enemies.size(), 3u);
    // The spawner stays alive when the pool is spent, which lets it reuse the body that the next
    // kill gives back.
    EXPECT_EQ(SpawnerRoutines(), 1);

    Kill(*gm().enemies[0]);
    RunFor(0.1f);
    EXPECT_EQ(gm().enemies.size(), 3u);
}

TEST_F(RunLevelManager, PlanWithEveryCountZeroWaitsAFrameBetweenPasses) {
    LevelData level = MakeLevel(1, {{20, "a", 8}});
    level.enemies = {{"none", 0, 0}, {"neither", 1, 0}};
    options.levels = {level};
    StartRun();
    // A pass that spawns nothing must still give up the frame; looping on within it would hang the
    // test rather than fail it.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_TRUE(gm().enemies.empty());
    EXPECT_EQ(SpawnerRoutines(), 1);
}

TEST_F(RunLevelManager, QuotaTextsAndBarFollowTheKills) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{20, "a", 5}, {45, "b", 3}})};
    StartRun();

    KillsUpTo(19);
    EXPECT_EQ(lm().hud->enemyCounterText->text, "19/20");
    // The bar's slide is the level manager's, as the quota is.
    EXPECT_GT(engine.activeScene()->tweens().CountOf(lm().gameObject()), 0);
    // The bar slides to its new value, so it is read only after 0.55 s, when it has settled at
    // 19/20 = 0.95.
    RunFor(0.55f);
    EXPECT_NEAR(lm().hud->counterBar->fillAmount, 0.95f, 1e-5f);
    EXPECT_EQ(lm().stageCounter, 1);
    EXPECT_FALSE(lm().isNextStage);

    // Reaching the quota exactly ends the stage.
    KillsUpTo(20);
    EXPECT_EQ(lm().hud->enemyCounterText->text, "20/20");
    EXPECT_EQ(lm().stageCounter, 2);
    EXPECT_EQ(lm().hud->stageText->text, "Stage 2/2");
    EXPECT_TRUE(lm().isNextStage);
    RunFor(6.1f);
    // The count is not reset between stages: quotas are totals for the run, so the second stage
    // starts at 20 of 45 and needs 25 more kills.
    EXPECT_EQ(lm().hud->enemyCounterText->text, "20/45");
    EXPECT_NEAR(lm().hud->counterBar->fillAmount, 20.0f / 45.0f, 1e-5f);
    EXPECT_EQ(lm().maxEnemyCount, 3);
    EXPECT_FALSE(lm().isNextStage);
    EXPECT_FALSE(gm().isGameFinish);
}

// The label is written over its own text: every digit of the widest numbers, and nothing of a longer label
// left behind a shorter one.
TEST_F(RunLevelManager, QuotaLabelKeepsEveryDigitAndShrinksAgain) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{20, "a", 5}})};
    StartRun();
    RunHud& hud = *lm().hud;
    // Two ten-digit numbers and the slash make 21 characters. The labels after it have 13 and 4,
    // so each rewrite must also shorten the text.
    hud.ShowQuota(INT_MAX, INT_MAX, lm().gameObject());
    EXPECT_EQ(hud.enemyCounterText->text, "2147483647/2147483647");
    hud.ShowQuota(INT_MIN, 7, lm().gameObject());
    EXPECT_EQ(hud.enemyCounterText->text, "-2147483648/7");
    hud.ShowFirstQuota(3, 20);
    EXPECT_EQ(hud.enemyCounterText->text, "3/20");
}

TEST_F(RunLevelManager, LastStageOrNoStageWins) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{2, "a", 5}})};
    StartRun();
    KillsUpTo(1);
    EXPECT_FALSE(gm().isGameFinish);
    KillsUpTo(2);
    EXPECT_TRUE(gm().isGameFinish);
    EXPECT_EQ(lm().stageCounter, 1);

    // A level without stages keeps the component's cap and shows no quota; its first kill wins.
    options.levels = {MakeLevel(1, {})};
    options.maxEnemyCount = 5;
    // The new load brings a hero whose kill counter is back at 0; with the old count of 2,
    // KillsUpTo(1) would do nothing.
    StartRun();
    EXPECT_EQ(lm().hud->enemyCounterText->text, "0/0") << "the counter as built, untouched";
    EXPECT_EQ(lm().maxEnemyCount, 5);
    EXPECT_EQ(lm().hud->stageText->text, "Stage 1/0");
    KillsUpTo(1);
    EXPECT_TRUE(gm().isGameFinish);
}

TEST_F(RunLevelManager, StageChangeHidesAt3Point5AndReplacesAt6) {
    options.levels = {MakeLevel(1, {{2, "a", 3}, {10, "b", 5}})};
    StartRun();
    ASSERT_EQ(gm().enemies.size(), 3u);
    Kill(*gm().enemies[0]);
    Frame();
    ASSERT_EQ(gm().enemies.size(), 3u);

    Kill(*gm().enemies[0]);  // the quota of 2: the stage change begins
    const std::vector<EnemyController*> survivors = gm().enemies;
    ASSERT_EQ(survivors.size(), 2u);
    GameObject& banner = lm().hud->nextStageText->gameObject();
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_TRUE(PlayerController::playerController->isTeleport);

    // The banner pulses for 2 s, then shrinks for 1 s and is gone at 3 s.
    EXPECT_NEAR(SecondsUntil([&] { return banner.transform().localScale().x < 0.99f; }), 2.0, 0.05);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_NEAR(SecondsUntil([&] { return !banner.activeSelf(); }), 1.0, 0.05);
    EXPECT_TRUE(survivors[0]->gameObject().activeSelf());
    EXPECT_EQ(lm().hud->enemyCounterText->text, "2/2");

    // At 3.5 s the enemies are hidden (still listed) and the next quota is shown.
    EXPECT_NEAR(SecondsUntil([&] { return !survivors[0]->gameObject().activeSelf(); }), 0.5, 0.05);
    EXPECT_FALSE(survivors[1]->gameObject().activeSelf());
    EXPECT_EQ(gm().enemies, survivors);
    EXPECT_EQ(lm().hud->enemyCounterText->text, "2/10");
    EXPECT_EQ(lm().maxEnemyCount, 5);

    // At 6 s the same enemies come back around the hero, who is on the next tile by then.
    EXPECT_NEAR(SecondsUntil([&] { return !lm().isNextStage; }), 2.5, 0.05);
    const Vector3 hero = PlayerController::playerController->transform().position();
    for (EnemyController* enemy : survivors) {
        EXPECT_TRUE(enemy->gameObject().activeSelf());
        EXPECT_NEAR(FlatDistance(enemy->transform().position(), hero), 20.0f, 1e-3f);
    }
    EXPECT_EQ(gm().enemies.size(), 2u) << "nothing is spawned during the stage change";
    Frame();
    EXPECT_EQ(gm().enemies.size(), 5u);
}

TEST_F(RunLevelManager, TwoOverlappingStageChangesRunSideBySide) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{20, "a", 5}, {20, "b", 6}, {30, "c", 7}})};
    StartRun();
    KillsUpTo(20);
    const double first = Now();
    // The second stage's quota is also 20, yet the same kill does not end it: a check ends at most
    // one stage, and the next check comes with the next kill.
    EXPECT_EQ(lm().hud->stageText->text, "Stage 2/3");
    RunFor(1.0f);
    KillsUpTo(21);  // 21 ≥ 20: the second stage ends at once
    EXPECT_EQ(lm().stageCounter, 3);
    EXPECT_EQ(lm().hud->stageText->text, "Stage 3/3");
    EXPECT_EQ(engine.activeScene()->routines().CountOf(lm()), 2);

    // The first to finish lets spawning resume while the second still runs.
    EXPECT_TRUE(engine.RunUntil([&] { return !lm().isNextStage; }, 10.0f));
    EXPECT_NEAR(Now() - first, 6.0, 0.05);
    EXPECT_EQ(engine.activeScene()->routines().CountOf(lm()), 1);
    // The second change began 1 s after the first, so it is due at 7 s, and 1.1 s more runs just
    // past that.
    RunFor(1.1f);
    EXPECT_EQ(engine.activeScene()->routines().CountOf(lm()), 0);
    EXPECT_FALSE(lm().isNextStage);
    EXPECT_EQ(lm().hud->enemyCounterText->text, "21/30");
    EXPECT_EQ(lm().maxEnemyCount, 7);
}

TEST_F(RunLevelManager, StageChangeOutlivedByTheLastStageDoesNotReadAMissingStage) {
    options.dontSpawn = true;
    options.levels = {MakeLevel(1, {{20, "a", 5}, {21, "b", 6}})};
    StartRun();
    KillsUpTo(20);
    RunFor(1.0f);
    KillsUpTo(21);
    EXPECT_TRUE(gm().isGameFinish);
    // This runs past the 3.5 s and 6 s marks of the change that kill 20 began. The cap staying at
    // 5 instead of 6 shows that the change no longer applied its stage.
    RunFor(6.0f);
    EXPECT_EQ(lm().hud->enemyCounterText->text, "21/21");
    EXPECT_EQ(lm().maxEnemyCount, 5);
}

TEST_F(RunLevelManager, TheEndOfTheRunStopsTheSpawner) {
    options.levels = {MakeLevel(1, {{20, "a", 4}})};
    StartRun();
    ASSERT_EQ(gm().enemies.size(), 4u);
    Kill(*gm().enemies[0]);
    // No frame runs between the kill and the win, so a spawner given one more turn would have
    // replaced the missing enemy.
    gm().Win();
    RunFor(0.5f);
    EXPECT_EQ(gm().enemies.size(), 3u);
    EXPECT_EQ(SpawnerRoutines(), 0);
}

}  // namespace
}  // namespace wb
