/*
 * Drives the two fighters, Boss2 and FlameBoss, through their fights in a small built scene: the
 * rise, the choice and timing of attacks, the harm they do, the hits they take and their death. A
 * test usually adds a boss restricted to chosen attack types, lets it rise, then advances frames
 * until a state flag such as canAttack or readyForAttackCounter changes, and compares hit points
 * before and after. Contacts need a physics step, so tests with bullets or triggers advance with
 * Step, while the rest go by Frame, RunFor or RunUntil. The scene's hero, managers and pools are
 * shared by whatever a test adds to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/Boss2.h"
#include "bosses/BossScene.h"
#include "bosses/FlameBoss.h"
#include "enemies/EnemyController.h"
#include "platform/analytics/AnalyticsReport.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "run/FinalManager.h"
#include "run/GetFinalBoss.h"
#include "run/GameManager.h"
#include "skills/RotDefenceObj.h"
#include "skills/RotDefenceTrigger.h"

namespace wb {
namespace {

using test::BossScene;
using test::Type;

// Maps a fighter class to its BossKind at compile time. The general form has no body, so using
// Boss with a class that lacks a specialization does not build; a new fighter needs its own one
// below.
template <typename Kind>
constexpr BossKind KindOf();
template <>
constexpr BossKind KindOf<Boss2>() {
    return BossKind::Boss2;
}
template <>
constexpr BossKind KindOf<FlameBoss>() {
    return BossKind::FlameBoss;
}

// A fighter of `kind` with only the given attack types.
BossFighterContent WithAttacks(const BossKind kind, std::vector<BossFighter::AttackType> types) {
    // The fighter is held by value, so replacing its attack types does not reach into other tests.
    BossFighterContent fighter = BossScene::Fighter(kind);
    fighter.attackTypes = std::move(types);
    return fighter;
}

// Joins the scene helpers to a gtest fixture. Building in the constructor gives each test a fresh
// scene before its body runs.
class BossFight : public BossScene, public ::testing::Test {
protected:
    BossFight() { Build(); }

    // Adds a boss that has just the given attack types, by default 8 units ahead along z. The
    // class picks the content, so the two cannot disagree.
    template <typename Kind>
    Kind& Boss(std::vector<BossFighter::AttackType> types, const Vector3 at = {0.0f, 0.0f, 8.0f}) {
        return AddBoss<Kind>(WithAttacks(KindOf<Kind>(), std::move(types)), at);
    }

    // One frame that holds a physics step, so contacts begun since the last are told.
    void Step() { engine.Step(0.03f); }

    // Counts the analytics reports of one kind so far, which lets a test tell "once" from "at
    // least once".
    int Reports(const std::string& kind) const {
        int count = 0;
        for (const AnalyticsReport& report : *reports)
            if (AnalyticsKindName(report.kind) == kind) ++count;
        return count;
    }
};

TEST_F(BossFight, RisesFromTheGroundWithTheBarFullThenFights) {
    Boss2& boss = Boss<Boss2>({Type(0, 3.0f)});
    Frame();
    EXPECT_EQ(boss.state, BossFighter::State::WAIT);
    // The boss starts below the ground and comes up to height 0 during the rise, which is checked
    // again after RiseAndFight.
    EXPECT_LT(boss.transform().position().y, 0.0f);
    EXPECT_EQ(boss.maxHp, boss.hp);
    EXPECT_GT(boss.maxHp, 0.0f);
    EXPECT_FLOAT_EQ(FinalManager::finalManager->bossHpBar->fillAmount, 1.0f);
    EXPECT_EQ(ShownEffects(PoolEntries::kSpawnRing.index).size(), 1u);
    RiseAndFight(boss);
    EXPECT_FLOAT_EQ(boss.transform().position().y, 0.0f);
    EXPECT_FALSE(boss.gameObject().CompareTag("Enemy")) << "bullets must leave the boss to its own volume";
    EXPECT_EQ(boss.gameObject().layer, EnemyController::kLiveEnemyLayer) << "the hero aims at it";
}

TEST_F(BossFight, TheFirstTypeIsChosenOnTheFirstFightFrameAndItsDelayCountsAtOnce) {
    FlameBoss& boss = Boss<FlameBoss>({Type(0, 3.0f, 5.0f)});
    RiseAndFight(boss);
    // RiseAndFight stops as the fight begins, before a type is chosen; the next frame does the
    // choosing.
    EXPECT_EQ(boss.currentAttackType, nullptr);
    Frame();
    ASSERT_EQ(boss.currentAttackType, &boss.attackTypes[0]);
    // The frame that chooses the type also counts toward its delay, so the timer stands at one
    // frame and not at zero.
    EXPECT_FLOAT_EQ(boss.attackTimer, test::kFrame);
}

TEST_F(BossFight, AtExactlyTheAttackRangeTheBossStillApproaches) {
    // Range 4 with a delay of 0.05 seconds: the boss is soon ready to attack, which leaves
    // distance as the one thing that decides.
    Boss2& boss = Boss<Boss2>({Type(0, 4.0f, 0.05f)}, {0.0f, 0.0f, 4.0f});
    RiseAndFight(boss);
    ASSERT_TRUE(RunUntil([&] { return boss.canAttack; }, 1.0f));
    // Back to exactly the range, straight ahead.
    boss.transform().SetPosition({0.0f, 0.0f, 4.0f});
    Frame();
    // The distance is measured before the boss moves, so it still reads 4 although the position
    // has already dropped below 4 by the end of the frame. The next frame measures that shorter
    // distance and attacks.
    EXPECT_FLOAT_EQ(boss.dist, 4.0f);
    EXPECT_TRUE(boss.canAttack) << "not yet: the range is a strict bound";
    EXPECT_LT(boss.transform().position().z, 4.0f);
    Frame();
    EXPECT_FALSE(boss.canAttack) << "closer than the range: it attacks";
    EXPECT_FALSE(boss.readyForAttackCounter);
}

// The slam lands at the end of its wind-up on a hero still in range, and misses one that left.
TEST_F(BossFight, TheSlamHitsOnlyAHeroStillInRangeAfterTheWindUp) {
    struct Case {
        BossKind kind;
        // Seconds from the start of the slam to the strike, the sum of the boss's own wind-up and
        // strike times.
        float windUp;
        bool heroLeaves;
    };
    const Case cases[] = {
        {BossKind::Boss2, Boss2::kSlamWindUpSeconds + Boss2::kSlamStrikeSeconds, false},
        {BossKind::Boss2, Boss2::kSlamWindUpSeconds + Boss2::kSlamStrikeSeconds, true},
        {BossKind::FlameBoss, FlameBoss::kSlamWindUpSeconds + FlameBoss::kSlamStrikeSeconds, false},
        {BossKind::FlameBoss, FlameBoss::kSlamWindUpSeconds + FlameBoss::kSlamStrikeSeconds, true},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(BossKindName(c.kind)) + (c.heroLeaves ? ", hero leaves" : ", hero stays"));
        // Each boss fights its own hero position, far from the others.
        x += 100.0f;
        PlaceHero({x, 0.0f, 0.0f});
        // The two branches have different types, so one is cast to the common base to let the
        // conditional yield a BossFighter reference.
        BossFighter& boss =
            c.kind == BossKind::Boss2
                ? static_cast<BossFighter&>(Boss<Boss2>({Type(0, 5.0f, 0.05f, 2.0f)}, {x, 0, 3}))
                : Boss<FlameBoss>({Type(0, 5.0f, 0.05f, 2.0f)}, {x, 0, 3});
        RiseAndFight(boss);
        // readyForAttackCounter drops when an attack starts and comes back when the next delay may
        // count, so its fall marks the start of the wind-up.
        ASSERT_TRUE(RunUntil([&] { return !boss.readyForAttackCounter; }, 2.0f)) << "the slam begins";
        const float before = heroHp();
        // The boss stands at z = 3, so z = 12 puts the hero about 9 away, well beyond the range of
        // 5. The move comes after the slam has begun, so the strike has to check the range again.
        if (c.heroLeaves) PlaceHero({x, 0.0f, 12.0f});
        // Stops 0.05 seconds short of the strike; the 0.1 seconds that follow carry the fight 0.05
        // past it. The two checks thus enclose the moment of the hit.
        RunFor(c.windUp - 0.05f);
        EXPECT_FLOAT_EQ(heroHp(), before) << "still winding up";
        RunFor(0.1f);
        // The 2.0 is the damage factor given to the attack type above, multiplied by the boss's
        // own damageMultiple.
        EXPECT_FLOAT_EQ(heroHp(), c.heroLeaves ? before : before - boss.damageMultiple * 2.0f);
        if (!c.heroLeaves) {
            EXPECT_EQ(player->lastHitBy, BossKindName(c.kind)) << "the slam names its boss";
        }
        EXPECT_TRUE(boss.readyForAttackCounter) << "the next delay counts from the strike";
        // Only Boss2 has this dust and the hold on its turning, both of which must end after the
        // recovery time.
        if (auto* boss2 = dynamic_cast<Boss2*>(&boss)) {
            EXPECT_TRUE(boss2->particles.front()->activeSelf()) << "the dust shows while the slam lands";
            EXPECT_TRUE(boss2->dontLookTarget);
            RunFor(Boss2::kSlamRecoverSeconds);
            EXPECT_FALSE(boss2->particles.front()->activeSelf());
            EXPECT_FALSE(boss2->dontLookTarget);
        }
        // The loop keeps one scene and one hero, so a boss left active could go on fighting during
        // the next case.
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossFight, TheSpinDashHurtsOnEveryEntryWhileItSpinsAndPullsTowardTheBoss) {
    Boss2& boss = Boss<Boss2>({Type(1, 3.0f, 5.0f)}, {0.0f, 0.0f, 3.0f});
    RiseAndFight(boss);
    const float start = heroHp();
    // The trigger is called directly with the hero's collider, which tests the rule for a contact
    // apart from the dash and its timing.
    boss.OnTriggerEnter(*collider);
    EXPECT_FLOAT_EQ(heroHp(), start) << "no spin, no harm";

    boss.isSpin = true;
    boss.OnTriggerEnter(*collider);
    boss.OnTriggerEnter(*collider);
    const float hit = boss.damageMultiple * Boss2::kSpinDamageFactor;
    // Two entries cost two hits: nothing shields the hero between them while the boss spins.
    EXPECT_FLOAT_EQ(heroHp(), start - 2.0f * hit);
    EXPECT_EQ(player->lastHitBy, "Boss2");
    Step();
    EXPECT_GT(hero->transform().position().z, 0.1f) << "the push is toward the boss";
}

TEST_F(BossFight, ARealDashCrossesItsLaneAndHurtsAHeroStandingInIt) {
    // The boss starts at z = -8 with a range of 20, so it can dash from where it stands, along a
    // lane that crosses the hero.
    Boss2& boss = Boss<Boss2>({Type(1, 20.0f, 0.05f)}, {0.0f, 0.0f, -8.0f});
    RiseAndFight(boss);
    // The lane is shown before the spin starts, so the hit points are read while the dash is still
    // only announced.
    ASSERT_TRUE(RunUntil([&] { return boss.dashArea->gameObject().activeSelf(); }, 2.0f));
    const float start = heroHp();
    ASSERT_TRUE(RunUntil([&] { return boss.isSpin; }, 2.0f));
    EXPECT_TRUE(boss.dashTrail->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !boss.isSpin; }, 2.0f));
    EXPECT_LT(heroHp(), start);
    EXPECT_NEAR(boss.transform().position().z, -8.0f + Boss2::kDashLength, 0.5f);
}

TEST_F(BossFight, TheLastHitPointsWinTheLevelOnceEvenUnderSeveralBulletsInOneFrame) {
    Boss2& boss = Boss<Boss2>({Type(0, 3.0f, 5.0f)});
    RiseAndFight(boss);
    const Vector3 centre = boss.transform().position() + Vector3::up() * 1.5f;
    // Each bullet takes half the full hit points: two bring the boss to zero, and the third to
    // minus half. All three meet it in the same step, so the death must be handled once though a
    // hit follows it.
    for (int i = 0; i < 3; ++i) ShootAt(centre, boss.maxHp / 2.0f);
    Step();
    EXPECT_TRUE(boss.isDead);
    EXPECT_LT(boss.hp, 0.0f) << "hits after the death still count";
    EXPECT_FLOAT_EQ(FinalManager::finalManager->bossHpBar->fillAmount, 0.0f);
    EXPECT_EQ(boss.gameObject().layer, BossFighter::kDeadLayer);
    EXPECT_FALSE(gm->isGameFinish) << "the fall comes first";

    // Another bullet flies at the fallen boss; it must neither restart the fall nor report the
    // level a second time.
    ShootAt(centre, 1.0f);
    RunFor(BossFighter::kDeathSeconds + 0.1f);
    EXPECT_TRUE(gm->isGameFinish);
    RunFor(BossFighter::kGoneSeconds + 2.0f);
    EXPECT_FALSE(boss.gameObject().activeSelf());
    EXPECT_EQ(Reports("levelCompleted"), 1);
}

// The chooser makes the boss in a Start pass, so the boss's own Start waits for the next one, and the
// physics step between them can already tell it of a bullet flying where the final group came in.
TEST_F(BossFight, ABulletInTheArenaAsTheBossAppearsNeitherKillsItNorCrashes) {
    for (const BossKind kind : {BossKind::Boss2, BossKind::FlameBoss}) {
        SCOPED_TRACE(BossKindName(kind));
        // Each kind gets a new scene, since the final sequence of the previous one has already
        // run.
        Build();
        Frame();
        Content content;
        content.bosses.fighters = {BossScene::Fighter(kind)};
        GetFinalBoss& chooser = *scene().FindObjectOfType<GetFinalBoss>(true);
        // A table with a single entry for level 1 leaves the chooser no other boss to bring in.
        chooser.bosses = {{1, BossTemplates::Make(content, kind, SoundBank::For({}))}};
        FinalManager::finalManager->Final();
        const Vector3 arena = FinalManager::finalManager->finalObj->transform().position();
        ShootAt(arena + Vector3::up() * 1.5f, 1.0f);
        // This one step both creates the boss and runs physics, which is the moment when a contact
        // can reach a boss whose Start has not yet run.
        Step();
        ASSERT_NE(chooser.boss, nullptr);
        const BossFighter& boss = *chooser.boss->GetComponent<BossFighter>();
        RunFor(2.0f);
        EXPECT_FALSE(boss.isDead);
        EXPECT_FALSE(gm->isGameFinish);
        EXPECT_GT(boss.hp, 0.0f);
        // The bullet may or may not count, so the check allows any value from just above zero to
        // the full amount. A hit taken before the hit points are set must not leave them at zero
        // or below.
        EXPECT_LE(boss.hp, boss.maxHp);
    }
}

TEST_F(BossFight, ABulletThatHasHitIsSpentAndEndsItsOwnLifeASecondLater) {
    Boss2& boss = Boss<Boss2>({Type(0, 3.0f, 5.0f)});
    RiseAndFight(boss);
    const Vector3 centre = boss.transform().position() + Vector3::up() * 1.5f;

    Bullet& spent = ShootAt(centre, 10.0f);
    // Marks the bullet as spent before it touches the boss, so the contact must be ignored.
    spent.isImpact = true;
    Step();
    EXPECT_FLOAT_EQ(boss.hp, boss.maxHp) << "a bullet that has hit already";
    // Taken out of the way so that the next step holds one live bullet.
    spent.gameObject().SetActive(false);

    Bullet& bullet = ShootAt(centre, 10.0f);
    Step();
    EXPECT_FLOAT_EQ(boss.hp, boss.maxHp - 10.0f);
    EXPECT_TRUE(bullet.isImpact);
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, 0.0f);
    EXPECT_FALSE(bullet.col->enabled()) << "spent on the boss as on an enemy";
    // Checks 0.1 seconds before the end of the delay and again 0.1 seconds after it, so the bullet
    // has to end on its own timer and not at the hit.
    RunFor(Bullet::kActionDelaySeconds - 0.1f);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(bullet.gameObject().activeSelf()) << "its own end of life, a second after the hit";
}

TEST_F(BossFight, ABulletHandedOutAgainBeforeItsSecondIsUpFliesOn) {
    Boss2& boss = Boss<Boss2>({Type(0, 3.0f, 5.0f)});
    RiseAndFight(boss);
    Bullet& bullet = ShootAt(boss.transform().position() + Vector3::up() * 1.5f, 10.0f);
    Step();
    ASSERT_TRUE(bullet.isImpact);
    // Gone back to the pool (its flight ended otherwise) and taken again by the hero for a new shot.
    bullet.gameObject().SetActive(false);
    Bullet& again = ShootAt({50.0f, 1.0f, 50.0f}, 10.0f);
    // The pool must return the very same object, or the test would say nothing about a leftover
    // timer from the first flight.
    ASSERT_EQ(&again, &bullet);
    // Goes half a second beyond the moment when the first hit would have ended the bullet. The new
    // shot is aimed far from the boss, so no second contact can end it.
    RunFor(Bullet::kActionDelaySeconds + 0.5f);
    EXPECT_TRUE(again.gameObject().activeSelf()) << "the boss's hit says nothing about the new flight";
}

TEST_F(BossFight, ADefenderBallHurtsTheBossWithTheRingsDamageAndSparks) {
    FlameBoss& boss = Boss<FlameBoss>({Type(0, 3.0f, 5.0f)});
    RiseAndFight(boss);
    Scene& world = scene();
    RotDefenceTrigger* trigger = nullptr;
    {
        Scene::ConstructionScope scope(world);
        // The ring itself stays switched off: only its damage is read.
        GameObject& ring = world.CreateGameObject("Ring");
        // The ball reaches the damage through its rotDefenceObj pointer, so the ring need not be
        // active for the hit to read 25.
        ring.SetActive(false);
        RotDefenceObj& obj = ring.AddComponent<RotDefenceObj>();
        obj.damage = 25.0f;
        GameObject& ball = world.CreateGameObject("Ball");
        ball.tag = "PlayerDefender";
        ball.AddComponent<SphereCollider>().isTrigger = true;
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        // Kinematic and without gravity, the ball stays where it is placed until the physics step
        // finds it inside the boss.
        body.isKinematic = true;
        body.useGravity = false;
        trigger = &ball.AddComponent<RotDefenceTrigger>();
        trigger->rotDefenceObj = &obj;
    }
    trigger->transform().SetPosition(boss.transform().position() + Vector3::up() * 1.5f);
    Step();
    EXPECT_FLOAT_EQ(boss.hp, boss.maxHp - 25.0f);
    EXPECT_EQ(ShownEffects(PoolEntries::kHitSpark.index).size(), 1u);
}

TEST_F(BossFight, FlameBossFirstVolleyFansOutAtZeroFortyFiveNinetyAndOneThirtyFive) {
    // A range of 30 covers the distance of 8, so the volleys begin as soon as the short delay is
    // over.
    FlameBoss& boss = Boss<FlameBoss>({Type(2, 30.0f, 0.05f)}, {0.0f, 0.0f, 8.0f});
    RiseAndFight(boss);
    // Whatever it faces.
    ASSERT_TRUE(RunUntil([&] { return !boss.readyForAttackCounter; }, 2.0f));
    const std::vector<Bullet*> volley = BulletsInFlight(PoolEntries::kEnemyLava.index);
    ASSERT_EQ(volley.size(), 4u);
    const float expected[] = {0.0f, 45.0f, 90.0f, 135.0f};
    for (size_t i = 0; i < volley.size(); ++i) {
        const Vector3 d = volley[i]->direction;
        // With x first and z second, atan2 measures from +z toward +x: direction (0, 1) in x and z
        // gives 0 degrees, (1, 0) gives 90, and equal positive parts give 45. The angles belong to
        // the world and not to the boss's facing.
        EXPECT_NEAR(std::atan2(d.x, d.z) * Mathf::Rad2Deg, expected[i], 1e-3f) << "bullet " << i;
        EXPECT_FLOAT_EQ(volley[i]->transform().position().y, FlameBoss::kFanHeight);
        EXPECT_FLOAT_EQ(volley[i]->bulletDamage, boss.damageMultiple);
        EXPECT_EQ(volley[i]->shooter, "FlameBoss") << "its hit on the hero names the boss";
    }
    ASSERT_TRUE(RunUntil([&] { return boss.readyForAttackCounter; }, 3.0f)) << "six volleys, then recovery";
}

TEST_F(BossFight, AnAttackOfNoRoutineSkipsToTheNextDelayInsteadOfStoppingTheBoss) {
    // Neither fighter is given a routine for type 7 here, so choosing it must fall through to the
    // next delay.
    Boss2& boss = Boss<Boss2>({Type(7, 30.0f, 0.1f)});
    RiseAndFight(boss);
    int attacks = 0;
    bool couldAttack = false;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        // Counts the frames on which canAttack goes from true to false, each of which marks one
        // attack taken. A boss stuck after its first would stay at 1.
        if (couldAttack && !boss.canAttack) ++attacks;
        couldAttack = boss.canAttack;
    }
    EXPECT_GE(attacks, 5) << "it keeps cycling";
    EXPECT_TRUE(boss.readyForAttackCounter || boss.canAttack);
}

TEST_F(BossFight, ABossWithNoAttackStillPressesTheHeroAndCanBeBeaten) {
    // The empty list leaves nothing to choose, so the code that picks an attack must cope with no
    // current type.
    FlameBoss& boss = Boss<FlameBoss>({}, {0.0f, 0.0f, 12.0f});
    RiseAndFight(boss);
    RunFor(1.0f);
    // One second at moveSpeed should cover that many units; asking for nine tenths of it leaves
    // room for the frame steps.
    EXPECT_LT(boss.transform().position().z, 12.0f - boss.moveSpeed * 0.9f);
    boss.GetDamage(boss.maxHp);
    RunFor(BossFighter::kDeathSeconds + 0.1f);
    EXPECT_TRUE(gm->isGameFinish);
}

TEST_F(BossFight, ADeadBossHurtsNoMore) {
    Boss2& boss = Boss<Boss2>({Type(0, 5.0f, 0.05f, 2.0f)}, {0.0f, 0.0f, 3.0f});
    RiseAndFight(boss);
    // Waits until the slam has begun, so that the death falls inside the wind-up with a strike
    // still to come.
    ASSERT_TRUE(RunUntil([&] { return !boss.readyForAttackCounter; }, 2.0f));
    const float before = heroHp();
    // The hero stays in range throughout, so unchanged hit points can come only from the slam
    // being called off by the death.
    boss.GetDamage(boss.maxHp);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(heroHp(), before) << "the slam under way comes down on nobody";
}

}  // namespace
}  // namespace wb
