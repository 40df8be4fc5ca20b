/*
 * Drives enemy attack behaviours through a simulated scene, advancing it in frames and checking
 * hero health, controller flags, animator triggers and the projectiles in flight. A base fixture
 * builds the world and attaches one attack component to an enemy, and derived fixtures add the
 * lane, glow or hand which that attack needs. Most tests let the controller start the attack when
 * the hero is in range, while others hold the enemy in WAIT and call the attack directly. Timings
 * are checked by running to just before and just after a moment, or by reading the clock once a
 * condition holds. Expected health counts down from 100 by the enemy's damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies/BallAttack.h"
#include "enemies/DashAttack.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyScene.h"
#include "enemies/FlyMinionAttack.h"
#include "enemies/MinionAttack.h"
#include "enemies/MinionDevilAttack.h"
#include "enemies/MoliAttack.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "projectiles/MolotovBullet.h"
#include "support/Expectations.h"

namespace wb {
namespace {

using State = EnemyController::State;

// Faces the hero at the origin from `position`, so a dash or a shot goes straight at it.
Quaternion Facing(const Vector3 position) {
    // `position` must not be the origin itself, because the difference would be a zero vector with
    // no direction. From (4, 0, 0) it is (-4, 0, 0), so the enemy looks along -x.
    return Quaternion::LookRotation((Vector3::zero() - position).Flat());
}

// Base of the fixtures below. The world is built once per test, so no enemy, bullet or health
// change carries over from one test to the next.
class EnemiesAttack : public ::testing::Test {
protected:
    test::EnemyScene world;

    // Virtual, so a derived fixture can change `world.options` first and then call `Build` itself.
    void SetUp() override { world.Build(); }

    // An enemy with the attack behaviour `T` and a recording death; `setUp` fills the attack's references.
    template <typename T>
    test::EnemyRig Enemy(const Vector3 position, const std::function<void(T&, test::EnemyRig&)>& setUp = {},
                         const test::EnemyNumbers& numbers = {}) {
        // The lambda holds `setUp` by reference, which is sound because the argument outlives this
        // call. Callers use the same window to capture pointers to the components they create.
        test::EnemyRig rig = world.AddEnemy(
            position,
            [&setUp](test::EnemyRig& r) {
                T& attack = r.root->AddComponent<T>();
                r.root->AddComponent<test::SpyDeath>();
                // An empty `std::function` throws when called, so the default argument has to be
                // skipped here.
                if (setUp) setUp(attack, r);
            },
            numbers);
        // Applied after the enemy is added, so it replaces whatever rotation it had. A test that
        // wants another facing must set it after `Enemy` returns.
        rig.root->transform().SetRotation(Facing(position));
        return rig;
    }
    float heroHp() const { return world.stats->hp; }
    // Frames until `done` holds; false if it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, const float seconds) {
        return world.engine.RunUntil(done, seconds, test::kFrame);
    }
};

// --- The instant attacks -----------------------------------------------------------------------------------

TEST_F(EnemiesAttack, BallAttackHurtsTheHeroAtOnce) {
    const test::EnemyRig rig = Enemy<BallAttack>({1.5f, 0.0f, 0.0f});
    // Named before the first frame, because the hit lands in that frame and records the name.
    rig.root->name = "Imp";
    world.Frame();
    // 100 - 5 = 95: one hit of the default damage within a single frame.
    EXPECT_FLOAT_EQ(heroHp(), 95.0f);
    EXPECT_EQ(world.player->lastHitBy, "Imp") << "the hit names the enemy's kind";
    EXPECT_EQ(rig.root->GetComponent<BallAttack>()->enemyController, rig.controller);
}

TEST_F(EnemiesAttack, MinionAttackSwingsItsOwnModelAndHurtsAtOnce) {
    Animator* modelAnim = nullptr;
    const test::EnemyRig rig =
        Enemy<MinionAttack>({1.5f, 0.0f, 0.0f}, [&modelAnim](MinionAttack& attack, test::EnemyRig& r) {
            // An animator on the model, separate from `rig.anim`, so the trigger check below
            // proves that the attack drives the one it was given.
            modelAnim = &r.model->AddComponent<Animator>(test::EnemyParameters());
            attack.anim = modelAnim;
        });
    rig.root->name = "Brute";
    world.Frame();
    EXPECT_FLOAT_EQ(heroHp(), 95.0f);
    EXPECT_EQ(world.player->lastHitBy, "Brute");
    EXPECT_TRUE(modelAnim->GetTrigger("Attack"));
}

// --- The slow swing ----------------------------------------------------------------------------------------

struct SwingCase {
    float heroX;  // the enemy stands at x = 2 with attackRange 2
    bool hits;
};

// `WithParamInterface` only adds `GetParam`; the test base comes from `EnemiesAttack`, so
// `::testing::Test` is inherited just once.
class EnemiesAttackSwing : public EnemiesAttack, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(EnemiesAttackSwing, MinionDevilLandsAfterPointEightSecondsWithinRangePlusOneAndAHalf) {
    test::EnemyNumbers numbers;
    numbers.moveSpeed = 0.0f;  // stands where it is, so only the hero's step changes the distance
    const test::EnemyRig rig = Enemy<MinionDevilAttack>({2.0f, 0.0f, 0.0f}, {}, numbers);
    rig.root->name = "Devil";
    // The swing starts here with the hero still at the origin, exactly 2 units away. The hero is
    // moved only afterwards, so the result depends on the distance when the swing lands, not when
    // it began.
    world.Frame();
    EXPECT_TRUE(rig.anim->GetTrigger("Attack"));
    world.hero->transform().SetPosition({GetParam().heroX, 0.0f, 0.0f});
    // 0.75 s is just short of the 0.8 s landing, so even a hero within reach is still unhurt. The
    // next 0.1 s brings the total to 0.85 s and passes it.
    world.RunFor(0.75f);
    EXPECT_FLOAT_EQ(heroHp(), 100.0f);
    world.RunFor(0.1f);
    EXPECT_FLOAT_EQ(heroHp(), GetParam().hits ? 95.0f : 100.0f);
    EXPECT_EQ(world.player->lastHitBy, GetParam().hits ? "Devil" : "");
}

INSTANTIATE_TEST_SUITE_P(EnemiesAttack, EnemiesAttackSwing,
                         ::testing::Values(SwingCase{-1.5f, true},      // distance 3.5 = 2 + 1.5
                                           SwingCase{-1.51f, false}));  // just beyond

// --- The dash ----------------------------------------------------------------------------------------------

class EnemiesAttackDash : public EnemiesAttack {
protected:
    // These pointers stay null until `MakeDasher` has run, so each test calls it first.
    SpriteRenderer* lane = nullptr;
    DashAttack* dash = nullptr;
    test::EnemyRig rig;

    // The dasher 3 units from the hero, facing it; its lane lies in front of it, hidden.
    void MakeDasher() {
        rig = Enemy<DashAttack>(
            {0.0f, 0.0f, 3.0f},
            [this](DashAttack& attack, test::EnemyRig& r) {
                // A child of the enemy, so the lane moves and turns with it.
                GameObject& area = world.scene().CreateGameObject("DashLane", &r.root->transform());
                lane = &area.AddComponent<SpriteRenderer>();
                lane->color = Color(1.0f, 0.2f, 0.2f, 0.5f);
                // Starts hidden so that a visible lane later can only come from the attack showing
                // it.
                area.SetActive(false);
                attack.dashArea = lane;
                dash = &attack;
            },
            Numbers());
    }
    static test::EnemyNumbers Numbers() {
        test::EnemyNumbers numbers;
        // Equal to the spawn distance of 3, so the dasher attacks on its first frame without
        // having to walk.
        numbers.attackRange = 3.0f;
        // Differs from the default 5, so one hit leaves 92 and two would leave 84.
        numbers.damage = 8.0f;
        return numbers;
    }
};

// Expected timeline from the first frame: wind-up until 1.5 s, armed until 2.5 s, and the
// controller held until 3.5 s.
TEST_F(EnemiesAttackDash, WindsUpBlinkingItsLaneThenDashesSevenUnitsAndReleasesAfterThreeAndAHalfSeconds) {
    MakeDasher();
    world.Frame();
    // Read after the first frame, in which the attack began, so later differences measure time
    // since the start of the wind-up.
    const double start = world.now();
    EXPECT_TRUE(rig.controller->notReadyNextAttack);
    EXPECT_EQ(rig.controller->state, State::WAIT);
    EXPECT_TRUE(lane->gameObject().activeSelf());
    world.hero->transform().SetPosition({5.0f, 0.0f, 0.0f});  // out of the lane: nothing disarms the dash

    // The lane blinks 0.5 -> 1 -> 0.5 three times, its colour kept.
    float lowest = 1.0f;
    float highest = 0.0f;
    int rises = 0;
    bool high = false;
    // The 2 s cap ends the loop if the dash never arms; the assertion after it then fails instead
    // of the test hanging.
    while (!dash->readyForAttack && world.now() - start < 2.0) {
        world.Frame();
        // A hidden lane means the wind-up is over, so leave before sampling its alpha or checking
        // that the enemy stands still.
        if (!lane->gameObject().activeSelf()) break;
        lowest = std::min(lowest, lane->color.a);
        highest = std::max(highest, lane->color.a);
        // Must run before `high` is updated, otherwise the flag would already be set and no rise
        // would ever be counted.
        if (!high && lane->color.a > 0.9f) ++rises;
        // Two thresholds keep one blink from counting twice. Alphas 0.5, 0.95, 0.7, 0.95, 0.55
        // give one rise: 0.7 leaves `high` set, and only 0.55 clears it for the next blink.
        high = lane->color.a > 0.9f ? true : (lane->color.a < 0.6f ? false : high);
        test::ExpectNear(rig.root->transform().position(), {0.0f, 0.0f, 3.0f});  // stands still meanwhile
    }
    EXPECT_NEAR(lowest, 0.5f, 0.02f);
    EXPECT_NEAR(highest, 1.0f, 0.02f);
    EXPECT_EQ(rises, 3);
    EXPECT_FLOAT_EQ(lane->color.r, 1.0f);

    ASSERT_TRUE(dash->readyForAttack);
    EXPECT_NEAR(world.now() - start, 1.5, 0.02);
    EXPECT_FALSE(lane->gameObject().activeSelf());
    // 0.42 s after arming the movement is complete: 7 units along -z from z = 3 ends at z = -4.
    world.RunFor(0.42f);
    EXPECT_NEAR(rig.root->transform().position().z, 3.0f - 7.0f, 1e-3f);

    // The dash stays armed after the movement ends, about one second in total, so contact can
    // still hurt for a while.
    ASSERT_TRUE(RunUntil([this] { return !dash->readyForAttack; }, 1.0f));
    EXPECT_NEAR(world.now() - start, 2.5, 0.02);
    EXPECT_EQ(rig.controller->state, State::WAIT);
    // Disarming does not free the controller. It waits about another second before it returns to
    // FIGHT.
    ASSERT_TRUE(RunUntil([this] { return !rig.controller->notReadyNextAttack; }, 1.1f));
    EXPECT_NEAR(world.now() - start, 3.5, 0.02);
    EXPECT_EQ(rig.controller->state, State::FIGHT);
    EXPECT_FLOAT_EQ(heroHp(), 100.0f);
}

TEST_F(EnemiesAttackDash, ADashThroughTheHeroHurtsOnceAndThrowsItAheadOfTheDash) {
    MakeDasher();
    world.Frame();
    rig.root->name = "Dasher";
    // 1.5 s of wind-up plus 0.5 s of dash.
    world.RunFor(2.0f);  // the whole dash: through the hero, which is thrown and met again
    // 100 - 8 = 92. A second hit on the renewed contact would have left 84.
    EXPECT_FLOAT_EQ(heroHp(), 92.0f);
    EXPECT_EQ(world.player->lastHitBy, "Dasher");
    // The dash runs from z = 3 toward -z, so a hero thrown ahead of it ends at negative z with x
    // unchanged.
    EXPECT_LT(world.hero->transform().position().z, -0.5f);
    EXPECT_NEAR(world.hero->transform().position().x, 0.0f, 1e-4f);
}

TEST_F(EnemiesAttackDash, ContactOnlyCountsForTheHeroWhileArmedAndOnlyOnce) {
    MakeDasher();
    // Set before the first frame, since the hero is already in range and a real dash would start
    // there.
    rig.controller->state = State::WAIT;  // no dash of its own: contacts are fed by hand
    world.Frame();
    dash->OnTriggerEnter(*world.collider);
    EXPECT_FLOAT_EQ(heroHp(), 100.0f);

    dash->readyForAttack = true;
    // Contact with something other than the hero must not use up the armed dash.
    SphereCollider& other = world.scene().CreateGameObject("Rock").AddComponent<SphereCollider>();
    dash->OnTriggerEnter(other);
    EXPECT_TRUE(dash->readyForAttack);
    // The first contact deals 8 and disarms, so the second finds the dash unarmed and the health
    // stays at 92.
    dash->OnTriggerEnter(*world.collider);
    dash->OnTriggerEnter(*world.collider);
    EXPECT_FLOAT_EQ(heroHp(), 92.0f);
    EXPECT_FALSE(dash->readyForAttack);
}

TEST_F(EnemiesAttackDash, ADeactivationHidesTheLaneAndDisarmsADashCutShort) {
    MakeDasher();
    // About 2.06 units from the dasher, below its range of 3.
    world.hero->transform().SetPosition({2.0f, 0.0f, 2.5f});  // in range, beside the lane
    world.Frame();
    // A third of the way through the 1.5 s wind-up, so the lane is cut off while it is showing.
    world.RunFor(0.5f);
    ASSERT_TRUE(lane->gameObject().activeSelf());
    rig.root->SetActive(false);
    EXPECT_FALSE(lane->gameObject().activeSelf());

    // The next life starts as the level manager starts it, and dashes again.
    rig.root->SetActive(true);
    rig.controller->Spawn();
    ASSERT_TRUE(RunUntil([this] { return dash->readyForAttack; }, 3.0f));
    // Deactivated as soon as the dash is armed. Without the disarm, the next activation would
    // begin with a dash that already hurts on contact.
    rig.root->SetActive(false);
    EXPECT_FALSE(dash->readyForAttack);
    EXPECT_FLOAT_EQ(heroHp(), 100.0f);
}

// --- The fire shot -----------------------------------------------------------------------------------------

class EnemiesAttackFlier : public EnemiesAttack {
protected:
    FlyMinionAttack* shooter = nullptr;
    Animator* modelAnim = nullptr;
    ParticleEffect* glow = nullptr;
    test::EnemyRig rig;

    void MakeFlier(const Quaternion facing) {
        test::EnemyNumbers numbers;
        numbers.attackRange = 6.0f;
        // Longer than any flier test runs (about 3.6 s at most), and these tests count on seeing
        // no more than one shot.
        numbers.attackDelay = 10.0f;
        rig = Enemy<FlyMinionAttack>(
            {4.0f, 0.0f, 0.0f},
            [this](FlyMinionAttack& attack, test::EnemyRig& r) {
                modelAnim = &r.model->AddComponent<Animator>(test::EnemyParameters());
                GameObject& effect = world.scene().CreateGameObject("FireGlow", &r.root->transform());
                glow = &effect.AddComponent<ParticleEffect>();
                // Keeps the effect from starting by itself, so `isPlaying` later shows that the
                // attack started it.
                glow->playOnAwake = false;
                effect.SetActive(false);
                attack.anim = modelAnim;
                attack.fireParcticle = glow;
                attack.bulletSpeed = 9.0f;
                shooter = &attack;
            },
            numbers);
        // Replaces the rotation toward the hero that `Enemy` has just set.
        rig.root->transform().SetRotation(facing);
    }
    bool glowing() const { return glow->gameObject().activeSelf(); }
};

TEST_F(EnemiesAttackFlier, ChargesTwoSecondsThenFiresAlongItsFacingAndReleasesHalfASecondLater) {
    MakeFlier(Quaternion::identity());  // facing +z, the hero lies toward -x: it turns during the charge
    rig.root->name = "Firefly";
    world.Frame();
    EXPECT_TRUE(rig.controller->notReadyNextAttack);
    const double attacked = world.now();
    // The pause before the charge varies between 0.1 and 0.5 s, so the test waits for the glow and
    // times the charge from there.
    ASSERT_TRUE(RunUntil([this] { return glowing(); }, 0.6f));
    const double charged = world.now();
    EXPECT_GE(charged - attacked, 0.1 - 1e-6);
    // One frame of slack, because the glow is only noticed at the end of a frame.
    EXPECT_LE(charged - attacked, 0.5 + test::kFrame);
    EXPECT_TRUE(modelAnim->GetTrigger("ReadyAttack"));
    EXPECT_TRUE(glow->isPlaying());

    ASSERT_TRUE(RunUntil([this] { return !world.FlyingEnemyBullets().empty(); }, 2.1f));
    EXPECT_NEAR(world.now() - charged, 2.0, 0.02);
    EXPECT_TRUE(modelAnim->GetTrigger("Attack"));
    const std::vector<Bullet*> shots = world.FlyingEnemyBullets();
    ASSERT_EQ(shots.size(), 1u);
    const Bullet& shot = *shots[0];
    // Read in the frame of the shot, so it is the facing the bullet was fired along and not the
    // initial +z.
    const Vector3 forward = rig.root->transform().forward();
    EXPECT_LT(forward.x, -0.99f);  // it has turned to the hero
    test::ExpectNear(shot.direction, forward);
    EXPECT_FLOAT_EQ(shot.bulletDamage, 5.0f);
    EXPECT_FLOAT_EQ(shot.bulletSpeed, 9.0f);
    EXPECT_EQ(shot.shooter, "Firefly") << "its hit on the hero names the flier's kind";
    // The shot starts 1.8 up and 0.5 ahead of the root: a flier at (4, 0, 0) facing -x fires from
    // (3.5, 1.8, 0).
    test::ExpectNear(shot.transform().position(),
                     rig.root->transform().position() + Vector3(0.0f, 1.8f, 0.0f) + forward * 0.5f, 0.02f);
    EXPECT_TRUE(rig.controller->notReadyNextAttack);

    const double fired = world.now();
    ASSERT_TRUE(RunUntil([this] { return !rig.controller->notReadyNextAttack; }, 0.6f));
    EXPECT_NEAR(world.now() - fired, 0.5, 0.02);
    EXPECT_FALSE(glowing());
}

// The two ways the hero can stop being a target, both applied during the pause.
enum class Before { HeroDead, RunFinished };

class EnemiesAttackFlierGivesUp : public EnemiesAttackFlier, public ::testing::WithParamInterface<Before> {};

TEST_P(EnemiesAttackFlierGivesUp, WithNobodyToShootAfterThePauseItNeitherChargesNorHolds) {
    MakeFlier(Facing({4.0f, 0.0f, 0.0f}));
    world.Frame();
    ASSERT_TRUE(rig.controller->notReadyNextAttack);
    // Changed only after the attack has begun. The pause lasts at least 0.1 s, so the change comes
    // before the charge.
    if (GetParam() == Before::HeroDead)
        world.player->isDead = true;
    else
        world.gm->isGameFinish = true;
    // Longer than the longest pause of 0.5 s, so the decision to charge has been made by now.
    world.RunFor(0.55f);
    EXPECT_TRUE(modelAnim->GetTrigger("ReadyAttack"));
    EXPECT_FALSE(glowing());
    EXPECT_FALSE(rig.controller->notReadyNextAttack);
    // Outlasts the 2 s charge, so a shot that was merely delayed would show up here.
    world.RunFor(3.0f);
    EXPECT_TRUE(world.FlyingEnemyBullets().empty());
}

INSTANTIATE_TEST_SUITE_P(EnemiesAttack, EnemiesAttackFlierGivesUp,
                         ::testing::Values(Before::HeroDead, Before::RunFinished));

TEST_F(EnemiesAttackFlier, AFlierThatDiesDuringTheChargeDoesNotFire) {
    MakeFlier(Facing({4.0f, 0.0f, 0.0f}));
    world.Frame();
    ASSERT_TRUE(RunUntil([this] { return glowing(); }, 0.6f));
    // Death during the charge must cancel the shot and also release the controller's hold.
    rig.controller->Die();
    world.RunFor(2.1f);
    EXPECT_TRUE(world.FlyingEnemyBullets().empty());
    EXPECT_FALSE(rig.controller->notReadyNextAttack);
}

TEST_F(EnemiesAttackFlier, AHeroThatDiesDuringTheChargeIsStillShotAt) {
    MakeFlier(Facing({4.0f, 0.0f, 0.0f}));
    world.Frame();
    ASSERT_TRUE(RunUntil([this] { return glowing(); }, 0.6f));
    // The hero is only checked at the end of the pause. Once the glow is on, the shot goes ahead
    // even if the hero dies.
    world.player->isDead = true;
    world.RunFor(2.1f);
    EXPECT_EQ(world.FlyingEnemyBullets().size(), 1u);
    world.RunFor(0.5f);
    EXPECT_FALSE(rig.controller->notReadyNextAttack);
}

TEST_F(EnemiesAttackFlier, ADeactivationHidesTheGlow) {
    MakeFlier(Facing({4.0f, 0.0f, 0.0f}));
    world.Frame();
    ASSERT_TRUE(RunUntil([this] { return glowing(); }, 0.6f));
    rig.root->SetActive(false);
    EXPECT_FALSE(glowing());
}

// --- The fire bomb -----------------------------------------------------------------------------------------

struct Variant {
    int flameCount;
    float speed;
    float scaleMultiple;
    float attackDelay;
    float animSpeed;
};
// Indexed by the drawn number, with fields in the order of `Variant`. More flames go with a
// slower, larger bomb that takes longer to form: draw 2 gives 3 flames at speed 10, scale 1.5,
// after 2 s.
const Variant kVariants[] = {
    {1, 20.0f, 0.5f, 1.0f, 1.0f}, {2, 15.0f, 1.0f, 1.5f, 0.75f}, {3, 10.0f, 1.5f, 2.0f, 0.5f}};

class EnemiesAttackBomber : public EnemiesAttack {
protected:
    MoliAttack* thrower = nullptr;
    Transform* hand = nullptr;
    test::EnemyRig rig;

    void MakeBomber() {
        test::EnemyNumbers numbers;
        numbers.state = State::WAIT;  // the tests start each throw themselves
        rig = Enemy<MoliAttack>(
            {5.0f, 0.0f, 0.0f},
            [this](MoliAttack& attack, test::EnemyRig& r) {
                hand = &world.scene().CreateGameObject("Hand", &r.root->transform()).transform();
                hand->SetLocalPosition({0.5f, 1.5f, 0.0f});
                attack.flameBallPos = hand;
                thrower = &attack;
            },
            numbers);
    }
    // The variant the next throw will draw.
    int NextDraw() {
        // Copies the generator, so peeking does not advance the engine's own. The result holds
        // only if nothing else draws before the throw, so call this right before `Attack`.
        Random peek = world.engine.random();
        return peek.Range(0, 3);
    }
};

TEST_F(EnemiesAttackBomber, EachThrowDrawsItsVariantAnewFormsTheBombInHandAndThrowsItAtTheHero) {
    MakeBomber();
    rig.root->name = "Moli";
    world.Frame();
    std::set<int> drawn;
    // Twelve rounds give all three variants a chance to come up, which is checked after the loop.
    for (int round = 0; round < 12; ++round) {
        // The hero's z cycles through 0, 1 and 2, so a target kept from an earlier round would
        // fail the check.
        world.hero->transform().SetPosition({0.0f, 0.0f, static_cast<float>(round % 3)});
        const int draw = NextDraw();
        drawn.insert(draw);
        const Variant& v = kVariants[draw];
        // Far more than the hero's 100 health, so if the attack dealt this damage itself, the
        // final health check would show it.
        thrower->Attack(1000.0f);

        EXPECT_EQ(thrower->_flameCount, v.flameCount);
        EXPECT_FLOAT_EQ(thrower->_speed, v.speed);
        EXPECT_FLOAT_EQ(thrower->_scaleMultiple, v.scaleMultiple);
        EXPECT_FLOAT_EQ(thrower->_attackDelay, v.attackDelay);
        EXPECT_FLOAT_EQ(thrower->_animSpeed, v.animSpeed);
        EXPECT_TRUE(rig.anim->GetTrigger("Attack1"));
        EXPECT_FLOAT_EQ(rig.anim->speed, v.animSpeed);
        MolotovBullet* bomb = thrower->molotovBullet;
        ASSERT_NE(bomb, nullptr);
        // The bomb hangs from the enemy's root and not from the hand, though it is placed at the
        // hand's position.
        EXPECT_EQ(bomb->transform().parent(), &rig.root->transform());
        test::ExpectNear(bomb->transform().position(), hand->position());
        // It starts at zero size and has reached the variant's scale by the time it is thrown.
        EXPECT_EQ(bomb->transform().localScale(), Vector3::zero());
        EXPECT_TRUE(bomb->gameObject().activeSelf());
        EXPECT_EQ(bomb->flameCount, v.flameCount);
        EXPECT_FLOAT_EQ(bomb->moveSpeed, v.speed);
        EXPECT_EQ(bomb->thrower, "Moli") << "its fire names the thrower's kind";

        // Stops 0.05 s before the throw and then steps 0.05 s past it: for a delay of 1.5 s, the
        // checks fall at 1.45 and 1.55 s.
        world.RunFor(v.attackDelay - 0.05f);
        EXPECT_FALSE(bomb->isReady);  // still forming in the hand
        world.RunFor(0.1f);
        EXPECT_TRUE(bomb->isReady);
        EXPECT_EQ(bomb->transform().parent(), nullptr);
        test::ExpectNear(bomb->transform().localScale(), Vector3::one() * v.scaleMultiple);
        test::ExpectNear(bomb->targetPos, world.hero->transform().position());
        EXPECT_FLOAT_EQ(rig.anim->speed, 1.0f);
        // Cleared by hand so that the next round's trigger check sees a new trigger and not this
        // one.
        rig.anim->ResetTrigger("Attack1");
        world.RunFor(1.0f);  // the bomb lands and bursts
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_FLOAT_EQ(heroHp(), 100.0f);  // the attack's own damage is never dealt
}

TEST_F(EnemiesAttackBomber, ABombStillInHandVanishesWithItsThrowerAndAThrownOneFliesOn) {
    MakeBomber();
    world.Frame();
    thrower->Attack(5.0f);
    MolotovBullet* forming = thrower->molotovBullet;
    // Shorter than the shortest forming time of 1 s, so the bomb is still in the hand whichever
    // variant was drawn.
    world.RunFor(0.3f);
    rig.root->SetActive(false);
    EXPECT_FALSE(forming->gameObject().activeSelf());

    rig.root->SetActive(true);
    thrower->Attack(5.0f);
    MolotovBullet* thrown = thrower->molotovBullet;
    // Covers the longest forming time of 2 s. Once ready, the bomb is no longer a child of the
    // thrower, so deactivating the thrower leaves it flying.
    ASSERT_TRUE(RunUntil([thrown] { return thrown->isReady; }, 2.1f));
    rig.root->SetActive(false);
    EXPECT_TRUE(thrown->gameObject().activeSelf());
}

TEST_F(EnemiesAttackBomber, AThrowBegunWhileABombStillFormsLeavesNoBombInTheHand) {
    MakeBomber();
    world.Frame();
    thrower->Attack(5.0f);
    // Kept here because the second throw overwrites `molotovBullet`.
    MolotovBullet* first = thrower->molotovBullet;
    world.RunFor(0.5f);
    thrower->Attack(5.0f);
    MolotovBullet* second = thrower->molotovBullet;
    ASSERT_NE(first, second);
    // Enough for the second bomb's longest delay of 2 s, so both must have left the hand by now.
    world.RunFor(2.1f);
    EXPECT_NE(first->transform().parent(), &rig.root->transform());
    EXPECT_NE(second->transform().parent(), &rig.root->transform());
    EXPECT_TRUE(first->isReady);
    EXPECT_TRUE(second->isReady);
}

class EnemiesAttackExhausted : public EnemiesAttack {
protected:
    void SetUp() override {
        // The options must be set before `Build`. With no copies and no growth, the pools have
        // nothing to hand out.
        world.options.pool.bulletCopies = 0;
        world.options.pool.bombCopies = 0;
        world.options.pool.mayGrow = false;
        world.Build();
    }
};

TEST_F(EnemiesAttackExhausted, WithoutABulletOrABombTheAttacksStillRunToTheirEnd) {
    test::EnemyNumbers numbers;
    // WAIT keeps the controllers from attacking on their own, so each attack runs once, from the
    // direct calls below.
    numbers.state = State::WAIT;
    ParticleEffect* glow = nullptr;
    FlyMinionAttack* shooter = nullptr;
    const test::EnemyRig flier = Enemy<FlyMinionAttack>(
        {4.0f, 0.0f, 0.0f},
        [&](FlyMinionAttack& attack, test::EnemyRig& r) {
            attack.anim = &r.model->AddComponent<Animator>(test::EnemyParameters());
            glow = &world.scene()
                        .CreateGameObject("FireGlow", &r.root->transform())
                        .AddComponent<ParticleEffect>();
            attack.fireParcticle = glow;
            shooter = &attack;
        },
        numbers);
    MoliAttack* thrower = nullptr;
    const test::EnemyRig bomber = Enemy<MoliAttack>(
        {-4.0f, 0.0f, 0.0f},
        [&](MoliAttack& attack, test::EnemyRig& r) {
            attack.flameBallPos = &r.root->transform();
            thrower = &attack;
        },
        numbers);
    world.Frame();
    shooter->Attack(5.0f);
    thrower->Attack(5.0f);
    // With no bomb to take, the pointer stays null and the rest of the throw has to cope with
    // that.
    EXPECT_EQ(thrower->molotovBullet, nullptr);
    // Covers the longest flier sequence, 0.5 s pause + 2 s charge + 0.5 s release = 3 s, and the
    // longest throw delay of 2 s.
    world.RunFor(3.1f);
    EXPECT_FALSE(flier.controller->notReadyNextAttack);
    // Back at normal speed even though the throw may have slowed the animator to 0.5 and had no
    // bomb to release.
    EXPECT_FLOAT_EQ(bomber.anim->speed, 1.0f);
}

}  // namespace
}  // namespace wb
