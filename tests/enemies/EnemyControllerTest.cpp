/*
 * Runs an enemy controller frame by frame in a small built scene and reads the outcome from its
 * transform, animator, recording attack and death, the hero's counters and the effect and buff
 * pools. Tests place enemies through one helper that also registers them with the game manager,
 * then usually run a frame before they act on them. The hero stands at the origin, so an enemy's
 * position doubles as its offset from the hero. Damage tests call the controller directly and
 * mostly put the enemy in WAIT first, so that chasing cannot blur the result. Derived fixtures
 * change the scene options before the build or supply the cases of a parameterized test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "skills/RotDefenceTrigger.h"
#include "support/Expectations.h"

namespace wb {
namespace {

using State = EnemyController::State;

// GoogleTest creates a new fixture object for each test, so the world, its pools and its live list
// are never carried over from one test to the next.
class EnemiesController : public ::testing::Test {
protected:
    test::EnemyScene world;

    // Fixtures that need other options override this and call Build() themselves. They must not
    // call this version first, because the scene would then be built before their options are set.
    void SetUp() override { world.Build(); }

    // The scene has spawning switched off, so the enemy is put in the live list by hand. Without
    // that step IsLive() would be false from the start, and the checks that a kill removes the
    // enemy would prove nothing.
    test::EnemyRig Enemy(const Vector3 position, const test::EnemyNumbers& numbers = {}) {
        test::EnemyRig rig = world.AddSpyEnemy(position, numbers);
        world.gm->enemies.push_back(rig.controller);
        return rig;
    }
    // Returns a reference to the spy's own list, with one entry for each attack made, so a later
    // call on the same rig sees the attacks added since.
    static const std::vector<float>& Attacks(const test::EnemyRig& rig) {
        return test::EnemyScene::AttackOf(rig).attacks;
    }
    bool IsLive(const EnemyController* enemy) const {
        const std::vector<EnemyController*>& live = world.gm->enemies;
        return std::find(live.begin(), live.end(), enemy) != live.end();
    }
};

// --- Chasing and attacking -------------------------------------------------------------------------------

TEST_F(EnemiesController, AttacksTheFirstFrameItIsInRangeAtExactlyTheAttackRange) {
    const test::EnemyRig rig = Enemy({0.0f, 0.0f, 2.0f});  // flat distance 2 = attackRange
    world.Frame();
    // The first attack comes without waiting for the delay. The unchanged position below shows
    // that the range is inclusive: at distance 2 a chase step would already have moved the enemy.
    EXPECT_EQ(Attacks(rig), std::vector<float>{5.0f});
    test::ExpectNear(rig.root->transform().position(), {0.0f, 0.0f, 2.0f});
    EXPECT_FALSE(rig.anim->GetBool("isRun"));
}

TEST_F(EnemiesController, AttacksAgainAfterTheAttackDelayOfInRangeTime) {
    const test::EnemyRig rig = Enemy({2.0f, 0.0f, 0.0f});
    world.Frame();
    // The second attack must fall between 55 and 65 frames after the first, roughly 0.92 to 1.08 s
    // at 60 frames a second. The margin on both sides keeps rounding in the summed frame times
    // from deciding the test.
    world.Frames(55);
    EXPECT_EQ(Attacks(rig).size(), 1u);
    world.Frames(10);
    EXPECT_EQ(Attacks(rig).size(), 2u);
}

TEST_F(EnemiesController, TheTimerHoldsWhileAnAttackRunsAndWhileChasing) {
    const test::EnemyRig rig = Enemy({2.0f, 0.0f, 0.0f});
    world.Frame();
    ASSERT_EQ(Attacks(rig).size(), 1u);

    // Set by hand to act as an attack still in progress. Two seconds is well past the delay, so a
    // timer that kept counting would have left zero or caused a second attack.
    rig.controller->notReadyNextAttack = true;
    world.RunFor(2.0f);
    EXPECT_EQ(Attacks(rig).size(), 1u);
    EXPECT_FLOAT_EQ(rig.controller->attackTimer, 0.0f);

    rig.controller->notReadyNextAttack = false;
    world.Frames(30);
    const float held = rig.controller->attackTimer;
    // Makes sure the timer really holds a part-way value, about 0.5 s after 30 frames, so the
    // comparison after the chase is not just zero against zero.
    ASSERT_GT(held, 0.4f);
    // The enemy at x = 2 is now 22 units away: out of attack range, yet under the 50 at which it
    // would teleport. It covers only about 2 units in the next 40 frames, so it chases throughout.
    world.hero->transform().SetPosition({-20.0f, 0.0f, 0.0f});
    world.Frames(40);
    EXPECT_FLOAT_EQ(rig.controller->attackTimer, held);
    EXPECT_EQ(Attacks(rig).size(), 1u);
}

TEST_F(EnemiesController, ChasesStraightTowardTheHeroInThreeDimensionsAndTurnsToIt) {
    const test::EnemyRig rig = Enemy({10.0f, 1.0f, 0.0f});  // facing +z, the hero lies toward -x
    world.Frame();
    const Vector3 moved = rig.root->transform().position();
    // One frame at 3 units a second. The full distance is measured, not the flat one, because part
    // of the step goes downwards from height 1.
    EXPECT_NEAR(Vector3::Distance(moved, {10.0f, 1.0f, 0.0f}), 3.0f * test::kFrame, 1e-4f);
    test::ExpectNear((Vector3(10.0f, 1.0f, 0.0f) - moved).normalized(),
                     Vector3(10.0f, 1.0f, 0.0f).normalized());
    // Only the sign is checked, so the enemy may need more than one frame to finish its turn.
    EXPECT_LT(rig.root->transform().forward().x, 0.0f);
    EXPECT_TRUE(rig.anim->GetBool("isRun"));
    EXPECT_TRUE(Attacks(rig).empty());
}

TEST_F(EnemiesController, AChaseStopsOnTheHeroNeverPastIt) {
    test::EnemyNumbers numbers;
    // With no attack range the enemy cannot stop early. A full step is about 0.05, more than the
    // 0.02 left, so without a limit it would land near x = -0.03, behind the hero.
    numbers.attackRange = 0.0f;
    const test::EnemyRig rig = Enemy({0.02f, 0.0f, 0.0f}, numbers);
    world.Frame();
    test::ExpectNear(rig.root->transform().position(), Vector3::zero(), 1e-6f);
}

// An untouched hero lost level 1 this way: a minion that reached it in the air stopped there, in range, with
// the hero's shots passing under it, and the hero kept aiming at it while the others bit.
TEST_F(EnemiesController, AHeroInTheAirOfItsJumpDrawsNoEnemyOffTheGround) {
    const test::EnemyRig far = Enemy({6.0f, 0.0f, 0.0f});
    // Half a unit outside the range, so this enemy closes in and is beside the hero during the
    // jump, while the other one is still chasing.
    const test::EnemyRig near = Enemy({0.0f, 0.0f, 2.5f});
    world.Frame();
    // The level-up is what sends the hero into the air here.
    world.player->LevelUp();
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {  // up for 0.5 s, down for 0.5 s
        world.Frame();
        highest = std::max(highest, world.hero->transform().position().y);
        // Height is checked on each frame, since an enemy that rose and came down again with the
        // hero would look correct at the end.
        ASSERT_NEAR(far.root->transform().position().y, 0.0f, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(near.root->transform().position().y, 0.0f, 1e-5f) << "frame " << frame;
    }
    // Proves that the hero did leave the ground; otherwise the height checks above would pass
    // without testing anything.
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(far.root->transform().position().x, 4.0f);  // it chased all the while
}

struct TeleportCase {
    float distance;
    bool teleports;
};

class EnemiesControllerTeleport : public EnemiesController,
                                  public ::testing::WithParamInterface<TeleportCase> {};

// A distance of exactly 50 still gives an ordinary chase step, so the comparison is strict. Beyond
// it the enemy reappears 20 units from the hero, with the same trail and effect 11 that a direct
// Spawn() shows.
TEST_P(EnemiesControllerTeleport, OnlyBeyondFiftyUnitsComesBackOnTheCircleOfTwenty) {
    const TeleportCase c = GetParam();
    const test::EnemyRig rig = Enemy({c.distance, 0.0f, 0.0f});
    world.Frame();
    const Vector3 at = rig.root->transform().position();
    if (c.teleports) {
        EXPECT_NEAR(Vector3::FlatDistance(at, Vector3::zero()), 20.0f, 1e-3f);
        // A spawn starts at height -2, and a single frame of rising is not enough to bring the
        // enemy above -1.5.
        EXPECT_LT(at.y, -1.5f);  // sunk, and starting to rise
        EXPECT_TRUE(rig.trail->activeSelf());
        EXPECT_EQ(world.ShownEffects(11).size(), 1u);
    } else {
        test::ExpectNear(at, {c.distance - 3.0f * test::kFrame, 0.0f, 0.0f});
        EXPECT_TRUE(world.ShownEffects(11).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EnemiesController, EnemiesControllerTeleport,
                         ::testing::Values(TeleportCase{50.0f, false}, TeleportCase{50.01f, true}));

TEST_F(EnemiesController, InWaitNeitherTurnsNorMovesNorCountsAndReportsNoRun) {
    test::EnemyNumbers numbers;
    numbers.state = State::WAIT;
    const test::EnemyRig far = Enemy({10.0f, 0.0f, 0.0f}, numbers);
    const test::EnemyRig near = Enemy({0.0f, 0.0f, -1.0f}, numbers);
    // Set to true beforehand so that reading false later shows the waiting enemy cleared it,
    // rather than that it was never set.
    far.anim->SetBool("isRun", true);
    // This enemy is in range with a part-filled timer. Two seconds would complete the delay if
    // WAIT let it count, so both the attack list and the 0.25 would give it away.
    near.controller->canAttack = false;
    near.controller->attackTimer = 0.25f;
    const Quaternion turn = far.root->transform().rotation();
    world.RunFor(2.0f);

    test::ExpectNear(far.root->transform().position(), {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(Quaternion::Angle(far.root->transform().rotation(), turn), 0.0f);
    EXPECT_FALSE(far.anim->GetBool("isRun"));
    EXPECT_FLOAT_EQ(far.controller->moveSpeed, 0.0f);
    EXPECT_TRUE(Attacks(near).empty());
    EXPECT_FLOAT_EQ(near.controller->attackTimer, 0.25f);
}

// Four separate conditions that must each stop chasing and attacking. The first three are shared
// by all enemies, while the last is set on each controller.
enum class Freeze { HeroDead, HeroInactive, RunFinished, EnemyDead };

class EnemiesControllerFrozen : public EnemiesController, public ::testing::WithParamInterface<Freeze> {};

TEST_P(EnemiesControllerFrozen, StandsStillWithoutRunning) {
    const test::EnemyRig chaser = Enemy({10.0f, 0.0f, 0.0f});
    const test::EnemyRig striker = Enemy({1.0f, 0.0f, 0.0f});
    // This frame starts the chaser running and gives the striker its first attack. The final count
    // of 1 therefore means that no second attack followed, though 1.5 s is longer than the delay.
    world.Frame();
    ASSERT_TRUE(chaser.anim->GetBool("isRun"));
    switch (GetParam()) {
        case Freeze::HeroDead: world.player->isDead = true; break;
        case Freeze::HeroInactive: world.hero->SetActive(false); break;
        case Freeze::RunFinished: world.gm->isGameFinish = true; break;
        case Freeze::EnemyDead:
            chaser.controller->isDead = true;
            striker.controller->isDead = true;
            break;
    }
    const Vector3 at = chaser.root->transform().position();
    world.RunFor(1.5f);
    test::ExpectNear(chaser.root->transform().position(), at);
    EXPECT_FALSE(chaser.anim->GetBool("isRun"));
    EXPECT_EQ(Attacks(striker).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EnemiesController, EnemiesControllerFrozen,
                         ::testing::Values(Freeze::HeroDead, Freeze::HeroInactive, Freeze::RunFinished,
                                           Freeze::EnemyDead));

TEST_F(EnemiesController, WorksWithoutAnAnimatorOrATrail) {
    test::EnemyNumbers numbers;
    numbers.withAnimator = false;
    numbers.withTrail = false;
    // The flat distance is √(40² + 40²) ≈ 56.6, over the limit of 50, so the teleport runs with no
    // trail to switch on.
    const test::EnemyRig rig = Enemy({40.0f, 0.0f, 40.0f}, numbers);  // far enough to be teleported
    world.Frame();
    EXPECT_NEAR(Vector3::FlatDistance(rig.root->transform().position(), Vector3::zero()), 20.0f, 1e-3f);
    // Brings the enemy within range by hand, so that the attack path is also run without an
    // animator.
    rig.root->transform().SetPosition({1.0f, 0.0f, 0.0f});
    world.Frame();
    EXPECT_EQ(Attacks(rig).size(), 1u);
}

// --- Spawning ----------------------------------------------------------------------------------------------

TEST_F(EnemiesController, SpawnRisesFromTheGroundAndReleasesAWaitingEnemyAfterASecond) {
    test::EnemyNumbers numbers;
    numbers.state = State::WAIT;
    const test::EnemyRig rig = Enemy({5.0f, 0.0f, 5.0f}, numbers);
    world.Frame();
    rig.controller->Spawn();
    // The enemy is sunk inside the Spawn() call itself, before another frame runs. The effect
    // checked below stays just above ground height instead of sinking with it.
    test::ExpectNear(rig.root->transform().position(), {5.0f, -2.0f, 5.0f});
    EXPECT_TRUE(rig.trail->activeSelf());
    const std::vector<GameObject*> effects = world.ShownEffects(11);
    ASSERT_EQ(effects.size(), 1u);
    test::ExpectNear(effects[0]->transform().position(), {5.0f, 0.11f, 5.0f});

    world.RunFor(0.52f);
    EXPECT_NEAR(rig.root->transform().position().y, 0.0f, 1e-5f);
    // The total is now 0.95 s and the enemy still waits; the next 0.1 s takes it to 1.05 s and
    // past the release. The rise ends much earlier, within 0.52 s, so standing at ground level
    // does not mean the enemy may fight.
    world.RunFor(0.43f);
    EXPECT_EQ(rig.controller->state, State::WAIT);
    world.RunFor(0.1f);
    EXPECT_EQ(rig.controller->state, State::FIGHT);
    world.RunFor(2.5f);
    EXPECT_TRUE(world.ShownEffects(11).empty());  // the pool hides the effect after 3 s
}

TEST_F(EnemiesController, AFightingEnemyChasesWhileItRises) {
    const test::EnemyRig rig = Enemy({8.0f, 0.0f, 0.0f});
    world.Frame();
    rig.controller->Spawn();
    // About halfway through the rise. At 3 units a second the chase covers some 0.75 units, to x ≈
    // 7.25, so the rise must change the height without putting x back.
    world.RunFor(0.25f);
    const Vector3 at = rig.root->transform().position();
    EXPECT_LT(at.x, 8.0f - 0.5f);
    EXPECT_LT(at.y, 0.0f);
}

// --- Damage ------------------------------------------------------------------------------------------------

TEST_F(EnemiesController, ASurvivedBulletHitBlinksPushesAlongTheBulletAndCostsHitPoints) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    // A waiting enemy does not move by itself, so any velocity measured later comes from the hit.
    rig.controller->state = State::WAIT;
    world.Frame();
    Bullet* bullet = world.pool->GetPooledBullet(0);
    bullet->direction = {1.0f, 0.0f, 0.0f};
    rig.controller->GetDamage(30.0f, bullet, nullptr);

    EXPECT_FLOAT_EQ(rig.stats->hp, 70.0f);
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).blinks, 1);
    // Three frames are about 0.05 s and hold two physics steps of 0.02 s, so a velocity of exactly
    // 40 also shows that the push is applied once and not at every step.
    world.Frames(3);  // the push lands at the next physics step: Δv = 2000 × 0.02 / 1
    test::ExpectNear(rig.rb->velocity, {40.0f, 0.0f, 0.0f});
    EXPECT_TRUE(world.ShownEffects(12).empty());
}

TEST_F(EnemiesController, ADefenderHitPushesAlongItsFacingAndShowsAHitWhereItStruck) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    rig.controller->state = State::WAIT;
    GameObject& ball = world.scene().CreateGameObject("DefenderBall");
    ball.transform().SetPosition({2.5f, 1.0f, 3.0f});
    // The ball faces +x while the enemy stands diagonally from the hero, so the push can only
    // match the ball's facing, not a direction away from the hero.
    ball.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    RotDefenceTrigger& defender = ball.AddComponent<RotDefenceTrigger>();
    world.Frame();
    rig.controller->GetDamage(10.0f, nullptr, &defender);

    EXPECT_FLOAT_EQ(rig.stats->hp, 90.0f);
    const std::vector<GameObject*> effects = world.ShownEffects(12);
    ASSERT_EQ(effects.size(), 1u);
    test::ExpectNear(effects[0]->transform().position(), {2.5f, 1.0f, 3.0f});
    world.Frames(3);
    test::ExpectNear(rig.rb->velocity, {40.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST_F(EnemiesController, AnAreaHitWithNeitherBulletNorDefenderOnlyCostsHitPoints) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    rig.controller->state = State::WAIT;
    world.Frame();
    // 99 of 100 hit points is just short of a kill; the next test deals the full 100 to cover the
    // other side of that limit.
    rig.controller->GetDamage(99.0f, nullptr, nullptr);
    EXPECT_FLOAT_EQ(rig.stats->hp, 1.0f);
    EXPECT_FALSE(rig.controller->isDead);
    world.Frames(3);
    test::ExpectNear(rig.rb->velocity, Vector3::zero());
}

TEST_F(EnemiesController, DamageEqualToTheHitPointsLeftKillsWithTheWholeBookkeeping) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    rig.controller->state = State::WAIT;
    world.Frame();
    // Counted just before the hit, so sounds played earlier do not matter and the kill must add
    // exactly one.
    const int soundsBefore = world.engine.audio().playedCount();
    Bullet* bullet = world.pool->GetPooledBullet(0);
    bullet->direction = {1.0f, 0.0f, 0.0f};
    rig.controller->GetDamage(100.0f, bullet, nullptr);

    EXPECT_TRUE(rig.controller->isDead);
    EXPECT_FLOAT_EQ(rig.stats->hp, 0.0f);
    EXPECT_EQ(rig.root->layer, EnemyController::kDyingEnemyLayer);
    EXPECT_FALSE(IsLive(rig.controller));
    EXPECT_FLOAT_EQ(world.stats->experience, 4.0f);
    EXPECT_EQ(world.player->deadEnemyCount, 1);
    EXPECT_EQ(world.hud->enemyCounterText->text, "1/1000");
    EXPECT_EQ(world.engine.audio().playedCount(), soundsBefore + 1);
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).deaths, 1);
    // A killing hit neither blinks nor pushes.
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).blinks, 0);
    const std::vector<BuffObject*> money = world.ActiveBuffs(0);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_TRUE(money[0]->isTrigger);  // already flying to the hero
    // Gives a push the same three frames it needs to show in the survived-hit test, so zero
    // velocity means that none was applied.
    world.Frames(3);
    test::ExpectNear(rig.rb->velocity, Vector3::zero());
    // The kill's experience reached the skill manager's bar: 4 of the 13 that level 1 needs.
    world.RunFor(0.6f);
    EXPECT_NEAR(world.skills->hud->expBar->fillAmount, 4.0f / 13.0f, 1e-5f);
}

// Fixes the order within one kill: leave the live list, count the kill and finish the level, drop
// the money, then die. The two probes run in the middle of GetDamage() and record what is true at
// that moment.
TEST_F(EnemiesController, AKillLeavesTheLiveListBeforeTheStageCountAndCountsBeforeTheDrop) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    rig.controller->state = State::WAIT;
    world.Frame();
    world.levels->stageDatas = {{1, "Last", 10}};  // the first kill ends the level

    // This and the other recorded values start out different from what is expected, so a probe
    // that never fires makes the test fail.
    bool liveAtWin = true;
    int moneyAtWin = -1;
    world.hud->killedBossText->GetComponent<test::EnableProbe>()->onEnable = [&] {
        liveAtWin = IsLive(rig.controller);
        moneyAtWin = static_cast<int>(world.ActiveBuffs(0).size());
    };
    bool finishedAtDrop = false;
    int killsAtDrop = -1;
    bool deadAtDrop = true;
    world.onMoneyDrop = [&] {
        finishedAtDrop = world.gm->isGameFinish;
        killsAtDrop = world.player->deadEnemyCount;
        deadAtDrop = rig.controller->isDead;
    };
    rig.controller->GetDamage(500.0f, nullptr, nullptr);

    EXPECT_FALSE(liveAtWin);
    EXPECT_EQ(moneyAtWin, 0);
    EXPECT_TRUE(finishedAtDrop);
    EXPECT_EQ(killsAtDrop, 1);
    EXPECT_FALSE(deadAtDrop);  // Die comes last
    EXPECT_TRUE(rig.controller->isDead);
}

TEST_F(EnemiesController, AKillChecksTheLevelUpBeforeTheStage) {
    test::EnemyNumbers numbers;
    numbers.experience = 13.0f;  // all that hero level 1 needs
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f}, numbers);
    rig.controller->state = State::WAIT;
    world.Frame();
    world.levels->stageDatas = {{1, "Last", 10}};  // the first kill ends the level

    std::string levelAtWin;
    // Reads the level label at the moment the win banner appears. If the stage were checked first,
    // the label would not yet say level 2.
    world.hud->killedBossText->GetComponent<test::EnableProbe>()->onEnable = [&] {
        levelAtWin = world.skills->hud->playerInGameLevelText->text;
    };
    rig.controller->GetDamage(500.0f, nullptr, nullptr);

    EXPECT_EQ(levelAtWin, "LVL 2");
}

enum class Untouchable { Dead, Immortal };

class EnemiesControllerIgnore : public EnemiesController,
                                public ::testing::WithParamInterface<Untouchable> {};

// The first hit would be survived and the second would kill, so both paths are shown to be
// skipped. The dead enemy is still in the live list because its flag was set directly, without the
// bookkeeping of a kill.
TEST_P(EnemiesControllerIgnore, DropsDamageEntirely) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    world.Frame();
    if (GetParam() == Untouchable::Dead)
        rig.controller->isDead = true;
    else
        rig.controller->isImmortal = true;
    rig.controller->GetDamage(10.0f, nullptr, nullptr);
    rig.controller->GetDamage(500.0f, nullptr, nullptr);
    EXPECT_FLOAT_EQ(rig.stats->hp, 100.0f);
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).blinks, 0);
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).deaths, 0);
    EXPECT_EQ(world.player->deadEnemyCount, 0);
    EXPECT_TRUE(IsLive(rig.controller));
    EXPECT_TRUE(world.ActiveBuffs(0).empty());
}

INSTANTIATE_TEST_SUITE_P(EnemiesController, EnemiesControllerIgnore,
                         ::testing::Values(Untouchable::Dead, Untouchable::Immortal));

// --- Pickups -----------------------------------------------------------------------------------------------

class EnemiesControllerDrops : public EnemiesController, public ::testing::WithParamInterface<bool> {
protected:
    // The option must be set before Build(), so this replaces the base SetUp() instead of calling
    // it.
    void SetUp() override {
        world.options.managers.isAdScene = GetParam();
        world.Build();
    }
};

TEST_P(EnemiesControllerDrops, EveryKillDropsMoneyAndARollOfFourOrLessAHealOutsideAdScenes) {
    const bool adScene = GetParam();
    const test::EnemyRig rig = Enemy({10.0f, 0.0f, 0.0f});
    rig.controller->state = State::WAIT;
    world.Frame();
    int heals = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Takes a copy of the generator, so drawing from it shows the next roll without using it
        // up. This holds only while GetBuff() makes its roll with the same range as its first
        // draw; an earlier draw there would break the prediction.
        Random peek = world.engine.random();
        const int roll = peek.Range(0, 100);
        const size_t moneyBefore = world.ActiveBuffs(0).size();
        const size_t healsBefore = world.ActiveBuffs(1).size();
        // Calls the drop directly rather than killing, so one enemy can serve all 200 rounds. No
        // frame runs inside the loop, so nothing is collected or expires between the two counts.
        rig.controller->GetBuff();
        ASSERT_EQ(world.ActiveBuffs(0).size(), moneyBefore + 1);
        const bool healed = world.ActiveBuffs(1).size() == healsBefore + 1;
        ASSERT_EQ(healed, roll <= 4 && !adScene) << "roll " << roll;
        heals += healed ? 1 : 0;
    }
    if (!adScene) {
        // Rolls 0 to 4 heal, about one in twenty, or around ten in 200 rounds. The scene's fixed
        // seed makes the rolls the same on each run, so this check does not fail by chance.
        EXPECT_GT(heals, 0);
        for (BuffObject* heal : world.ActiveBuffs(1))
            test::ExpectNear(heal->transform().position(), {10.0f, 1.0f, 0.0f});
        // Left lying, a heal expires after 20 s.
        world.RunFor(20.1f);
        EXPECT_TRUE(world.ActiveBuffs(1).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EnemiesController, EnemiesControllerDrops, ::testing::Bool());

// --- Pooled life -------------------------------------------------------------------------------------------

TEST_F(EnemiesController, DisableRestoresScaleAndLayerAndEnableStartsAFreshLife) {
    test::EnemyNumbers numbers;
    numbers.scale = {2.0f, 2.0f, 2.0f};
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f}, numbers);
    world.Frame();
    ASSERT_EQ(rig.controller->startScale, Vector3(2.0f, 2.0f, 2.0f));
    // The kill marks the enemy dead, empties its hit points and changes its layer; the lines after
    // it spoil the remaining fields, so each later check has something to undo.
    rig.controller->GetDamage(500.0f, nullptr, nullptr);
    rig.root->transform().SetLocalScale(Vector3::zero());
    rig.controller->canAttack = false;
    rig.controller->attackTimer = 0.5f;
    rig.controller->notReadyNextAttack = true;
    rig.controller->state = State::WAIT;
    rig.anim->SetEnabled(false);

    // Scale and layer are checked while the object is still off, which shows that disabling
    // restores them. The other fields are checked only after enabling.
    rig.root->SetActive(false);
    EXPECT_EQ(rig.root->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(rig.root->layer, EnemyController::kLiveEnemyLayer);

    rig.root->SetActive(true);
    EXPECT_FALSE(rig.controller->isDead);
    EXPECT_TRUE(rig.controller->canAttack);
    EXPECT_FLOAT_EQ(rig.controller->attackTimer, 0.0f);
    EXPECT_FLOAT_EQ(rig.stats->hp, 100.0f);
    EXPECT_TRUE(rig.anim->enabled());
    // Put right by the next spawn and the next whole attack, not here.
    EXPECT_TRUE(rig.controller->notReadyNextAttack);
    EXPECT_EQ(rig.controller->state, State::WAIT);
}

// Empty pools that may not grow, so no effect or buff can be handed out.
class EnemiesControllerExhausted : public EnemiesController {
protected:
    void SetUp() override {
        world.options.pool.effectCopies = 0;
        world.options.pool.buffCopies = 0;
        world.options.pool.mayGrow = false;
        world.Build();
    }
};

TEST_F(EnemiesControllerExhausted, SpawnsHitsAndKillsWithoutEffectsOrDrops) {
    const test::EnemyRig rig = Enemy({3.0f, 0.0f, 3.0f});
    GameObject& ball = world.scene().CreateGameObject("DefenderBall");
    RotDefenceTrigger& defender = ball.AddComponent<RotDefenceTrigger>();
    world.Frame();
    // Goes through the places that ask the pools for something: the spawn effect, the defender's
    // hit effect and the drop on a kill. The kill must still be counted and Die reached when
    // nothing comes back.
    rig.controller->Spawn();
    rig.controller->GetDamage(10.0f, nullptr, &defender);
    rig.controller->GetDamage(500.0f, nullptr, nullptr);
    EXPECT_TRUE(rig.controller->isDead);
    EXPECT_EQ(world.player->deadEnemyCount, 1);
    EXPECT_EQ(test::EnemyScene::DeathOf(rig).deaths, 1);
    // Runs past the one-second release that Spawn() set up, so that this step also takes place on
    // an enemy killed in the meantime.
    world.RunFor(1.1f);
    EXPECT_EQ(rig.controller->state, State::FIGHT);
}

}  // namespace
}  // namespace wb
