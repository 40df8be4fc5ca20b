/*
 * Plays the hero through short scenes: a test builds a HeroScene, sets the stick, a state flag or
 * some damage, runs frames, and reads the result back from the rigidbody, animator, material and
 * health bar. Options are changed before Build, and the hero's parts are reached after it. The
 * flags isDead, isJump, isTeleport and isGameFinish act as gates, so several tests set one
 * directly and check that input or damage then leaves no trace. Table tests build a new scene for
 * each case, so health, triggers and sound counts start afresh.
 */
#include "player/PlayerController.h"

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "player/HeroScene.h"
#include "support/Expectations.h"

#include <vector>

namespace wb::test {
namespace {

// The body's yaw in world space, from -180 to 180 degrees. The body turns on its own while the
// root keeps its rotation, so the facing has to be read here and not from `hero`.
float BodyYaw(const HeroScene& s) { return YawOf(s.body->transform().forward()); }

// Compares channel by channel, so a failure names the channel that is off.
void ExpectColor(const Color actual, const Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

Color BodyColor(const HeroScene& s) { return s.player->bodyMat->GetColor("_Color"); }

TEST(PlayerController, PublishesItselfAndRecordsTheStartingLook) {
    HeroScene s;
    s.Build();
    // Checked before any frame: the pointer is set by the time Build returns, while the starting
    // values below are read after the first frame.
    EXPECT_EQ(PlayerController::playerController, s.player);
    s.Frame();
    EXPECT_FLOAT_EQ(s.player->startHp, 100.0f);
    ExpectColor(s.player->startColor, s.options.hero.bodyColor);
    ExpectColor(s.player->startWingOutlineColor, s.options.hero.wingOutline);
    ExpectNear(s.player->wingStartScale, s.options.hero.wingScale);
    EXPECT_FLOAT_EQ(s.player->startYPos, s.options.hero.position.y);
    ASSERT_NE(s.player->wingMat, nullptr);
    EXPECT_FLOAT_EQ(s.player->wingMat->GetFloat("_Outline"), 0.05f);
}

// The stick's length scales the speed, so half a stick gives 0.5 × 6 = 3, while the yaw depends on
// its direction alone: (0.6, 0.8) gives atan2(3.6, 4.8), about 36.87 degrees.
TEST(PlayerController, VelocityIsTheStickTimesTheSpeedAndTheBodyFacesTheWay) {
    struct Case {
        Vector2 stick;
        Vector3 velocity;
        float yaw;
    };
    // moveSpeed 6.
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {6, 0, 0}, 90.0f},
        {{0.5f, 0.0f}, {3, 0, 0}, 90.0f},
        {{0.0f, -0.5f}, {0, 0, -3}, 180.0f},
        {{0.6f, 0.8f}, {3.6f, 0, 4.8f}, 36.8699f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        HeroScene s;
        s.Build();
        s.Steer(c.stick);
        s.Frame();
        ExpectNear(s.rb->velocity, c.velocity);
        EXPECT_NEAR(s.bodyAnim->GetFloat("x"), c.velocity.x, 1e-4f);
        EXPECT_NEAR(s.bodyAnim->GetFloat("z"), c.velocity.z, 1e-4f);
        EXPECT_TRUE(s.bodyAnim->GetBool("isRunning"));
        // The difference is taken the short way round, because a body facing straight back may
        // read as 180 or -180.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(BodyYaw(s), c.yaw)), 0.0f, 0.01f);
        // Assigned outright every frame: a second of running covers speed × 1 s, no more.
        const Vector3 start = s.hero->transform().position();
        s.RunFor(1.0f);
        ExpectNear(s.rb->velocity, c.velocity);
        // At speed 6 a physics step of 0.02 s covers 0.12 units, so 0.15 leaves room for one step
        // more or less in the second.
        ExpectNear(s.hero->transform().position() - start, c.velocity, 0.15f);
    }
}

// The stick steers in world axes whatever way the root is turned; the animator's copy alone is
// rotated. Running along world +x, a root that faces +x sees (6, 0, 0) as straight ahead, (0, 0,
// 6).
TEST(PlayerController, AnimatorFloatsAreTheVelocityInTheRootsOwnAxes) {
    HeroScene s;
    s.Build();
    // Turned a quarter to the right, the root's forward is world +x.
    s.hero->transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    s.Steer({1.0f, 0.0f});
    s.Frame();
    ExpectNear(s.rb->velocity, {6, 0, 0});
    ExpectNear(s.player->locVel, {0, 0, 6});
    EXPECT_NEAR(s.bodyAnim->GetFloat("x"), 0.0f, 1e-4f);
    EXPECT_NEAR(s.bodyAnim->GetFloat("z"), 6.0f, 1e-4f);
}

TEST(PlayerController, AtRestTheHeroStopsAndTheBodyKeepsItsLastFacing) {
    HeroScene s;
    s.Build();
    s.Steer({-0.7f, -0.7f});
    s.Frames(3);
    const float facing = BodyYaw(s);
    // Both parts of the stick are negative, so the yaw is atan2(-0.7, -0.7) = -135 degrees, a
    // facing that a reset to zero could not be mistaken for.
    EXPECT_NEAR(facing, -135.0f, 0.01f);
    // A centred stick has no direction to face, so the yaw must come from the last frame that had
    // one.
    s.Steer({0.0f, 0.0f});
    s.Frames(30);
    ExpectNear(s.rb->velocity, Vector3::zero());
    EXPECT_FALSE(s.bodyAnim->GetBool("isRunning"));
    EXPECT_NEAR(BodyYaw(s), facing, 0.01f);
}

TEST(PlayerController, AVisibleEnemyDrawsTheBodyRoundWhileTheHeroRunsElsewhere) {
    HeroScene s;
    // Slow, so the bearing to the enemy hardly changes while the hero runs north.
    s.options.hero.moveSpeed = 0.5f;
    s.Build();
    // Due east of a body that faces north, so it has 90 degrees to turn and the first frame takes
    // about 90 × 5/60 = 7.5 of them.
    s.AddEnemy(s.options.hero.position + Vector3{6, 0, 0});
    s.Steer({0.0f, 1.0f});
    s.Frame();
    ASSERT_EQ(s.finder->visibleTargets.size(), 1u);
    // Smoothly: one frame turns it by about 5 × 1/60 of the way.
    EXPECT_GT(BodyYaw(s), 4.0f);
    EXPECT_LT(BodyYaw(s), 11.0f);
    s.RunFor(1.5f);
    // The bearing is worked out again from where the hero is now: about 0.75 units further north,
    // which puts the enemy near 97 degrees instead of 90.
    const Vector3 toEnemy =
        s.finder->visibleTargets[0]->transform().position() - s.body->transform().position();
    EXPECT_NEAR(BodyYaw(s), YawOf(toEnemy), 2.0f);
    ExpectNear(s.rb->velocity, {0, 0, 0.5f});
    // The root has not turned with the body, so the run still reads as forward motion in the
    // animator.
    EXPECT_NEAR(s.bodyAnim->GetFloat("z"), 0.5f, 1e-4f);
    EXPECT_TRUE(s.bodyAnim->GetBool("isRunning"));
}

// With its height removed, the direction to this enemy is zero and has no yaw. The body starts at
// 40 degrees so that a snap to zero would show.
TEST(PlayerController, AnEnemyStraightAboveLeavesTheFacingAlone) {
    HeroScene s;
    s.Build();
    s.body->transform().SetRotation(Quaternion::AngleAxis(40.0f, Vector3::up()));
    s.AddEnemy(s.options.hero.position + Vector3{0, 3, 0});
    s.RunFor(0.5f);
    // Without this the test would also pass if the finder had never seen the enemy.
    ASSERT_EQ(s.finder->visibleTargets.size(), 1u);
    EXPECT_NEAR(BodyYaw(s), 40.0f, 1e-3f);
}

TEST(PlayerController, NothingMovesOrTurnsWhileDeadFinishedOrTeleporting) {
    enum class Block { Dead, GameFinished, Teleporting };
    for (const Block block : {Block::Dead, Block::GameFinished, Block::Teleporting}) {
        SCOPED_TRACE(static_cast<int>(block));
        HeroScene s;
        s.Build();
        s.Steer({0.0f, 1.0f});
        s.Frame();
        // The flags are written directly, without GetDamage or Teleport, so nothing but the flag
        // itself can stop the hero.
        if (block == Block::Dead) s.player->isDead = true;
        if (block == Block::GameFinished) s.gm->isGameFinish = true;
        if (block == Block::Teleporting) s.player->isTeleport = true;
        // A new direction after the block is on: if it got through, the velocity would become (6,
        // 0, 0) and the yaw 90.
        s.Steer({1.0f, 0.0f});
        s.Frames(10);
        // Left as they were: the velocity, the animator floats and the facing.
        ExpectNear(s.rb->velocity, {0, 0, 6});
        EXPECT_NEAR(s.bodyAnim->GetFloat("x"), 0.0f, 1e-4f);
        EXPECT_NEAR(s.bodyAnim->GetFloat("z"), 6.0f, 1e-4f);
        EXPECT_NEAR(BodyYaw(s), 0.0f, 1e-3f);
    }
}

TEST(PlayerController, AHitLowersHealthSlidesTheBarAndBlinksRedTwice) {
    HeroScene s;
    s.Build();
    s.Frame();
    const int sounds = s.soundsPlayed();
    s.player->GetDamage(30.0f, "Minion");
    EXPECT_FLOAT_EQ(s.stats->hp, 70.0f);
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isHit"));
    EXPECT_EQ(s.soundsPlayed(), sounds + 1);
    EXPECT_FALSE(s.player->isDead);

    // Red 0-0.17 s and 0.34-0.51 s (under three flashes a second), the start colour between and after.
    struct Sample {
        // Seconds since the hit, not since the previous sample; the loop runs just the difference.
        float at;
        bool red;
    };
    float elapsed = 0.0f;
    for (const Sample sample : {Sample{0.05f, true}, Sample{0.25f, false}, Sample{0.4f, true},
                                Sample{0.6f, false}, Sample{0.8f, false}}) {
        SCOPED_TRACE(sample.at);
        s.RunFor(sample.at - elapsed);
        elapsed = sample.at;
        ExpectColor(BodyColor(s), sample.red ? Color::red() : s.options.hero.bodyColor);
    }
    // By now 0.8 s have passed, so the slide is over and the bar shows 70 of 100.
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.7f);
}

TEST(PlayerController, DamageThatReachesZeroKillsAndLosesTheRun) {
    struct Case {
        float damage;
        bool lethal;
    };
    // Exactly the full health, more than the full health, and just short of it: 250 must leave 0
    // and not -150, and 99.5 must leave a living hero with 0.5.
    for (const Case& c : {Case{100.0f, true}, Case{250.0f, true}, Case{99.5f, false}}) {
        SCOPED_TRACE(c.damage);
        HeroScene s;
        s.Build();
        s.Steer({1.0f, 0.0f});
        s.Frame();
        const int sounds = s.soundsPlayed();
        s.player->GetDamage(c.damage, "Minion");
        EXPECT_EQ(s.player->isDead, c.lethal);
        EXPECT_EQ(s.gm->isGameFinish, c.lethal);
        if (!c.lethal) {
            EXPECT_FLOAT_EQ(s.stats->hp, 0.5f);
            continue;
        }
        EXPECT_FLOAT_EQ(s.stats->hp, 0.0f);
        EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.0f);
        EXPECT_FALSE(s.hpCanvas->activeSelf());
        EXPECT_FALSE(s.bodyAnim->GetBool("isRunning"));
        EXPECT_TRUE(s.bodyAnim->GetTrigger("isDie"));
        EXPECT_FALSE(s.bodyAnim->GetTrigger("isHit"));
        EXPECT_TRUE(s.wingAnim->GetTrigger("isDive"));
        EXPECT_FALSE(s.collider->enabled());
        EXPECT_TRUE(s.rb->isKinematic);
        // Death plays no hit sound and no blink.
        EXPECT_EQ(s.soundsPlayed(), sounds);
        ExpectColor(BodyColor(s), s.options.hero.bodyColor);
    }
}

// The bar of a hit just before the lethal one is still sliding when the hero dies: it must not lift the
// dead hero's bar off empty.
TEST(PlayerController, ABarSlideStillRunningAtDeathLeavesTheBarEmpty) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.player->GetDamage(30.0f, "Minion");
    // Short enough that the slide toward 0.7 is still under way when the second hit, 100 against
    // the 70 left, kills.
    s.RunFor(0.1f);
    s.player->GetDamage(100.0f, "Minion");
    ASSERT_TRUE(s.player->isDead);
    s.RunFor(1.0f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.0f);
}

TEST(PlayerController, ADeadHeroIgnoresDamageTeleportAndTheStick) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.player->GetDamage(100.0f, "Minion");
    // The first death set this trigger; it is cleared so that a second death would be visible
    // below.
    s.bodyAnim->ResetTrigger("isDie");
    const Vector3 where = s.hero->transform().position();
    const int sounds = s.soundsPlayed();

    s.player->GetDamage(10.0f, "Minion");
    s.player->Teleport();
    s.Steer({1.0f, 1.0f});
    s.RunFor(1.0f);
    EXPECT_FALSE(s.player->isTeleport);
    EXPECT_FALSE(s.teleportBG->gameObject().activeSelf());
    EXPECT_FALSE(s.bodyAnim->GetTrigger("isHit"));
    EXPECT_FALSE(s.bodyAnim->GetTrigger("isDie"));
    EXPECT_EQ(s.soundsPlayed(), sounds);
    EXPECT_FLOAT_EQ(s.stats->hp, 0.0f);
    ExpectNear(s.hero->transform().position(), where);
    EXPECT_NEAR(BodyYaw(s), 0.0f, 1e-3f);
}

TEST(PlayerController, DamageIsIgnoredDuringTheJumpAndTheTeleport) {
    for (const bool jumping : {true, false}) {
        SCOPED_TRACE(jumping ? "jump" : "teleport");
        HeroScene s;
        s.Build();
        s.Frame();
        (jumping ? s.player->isJump : s.player->isTeleport) = true;
        const int sounds = s.soundsPlayed();
        s.player->GetDamage(30.0f, "Minion");
        // Enough to kill if it landed, so the check on isDead means something.
        s.player->GetDamage(500.0f, "Minion");
        EXPECT_FLOAT_EQ(s.stats->hp, 100.0f);
        EXPECT_FALSE(s.player->isDead);
        EXPECT_FALSE(s.bodyAnim->GetTrigger("isHit"));
        EXPECT_EQ(s.soundsPlayed(), sounds);
        ExpectColor(BodyColor(s), s.options.hero.bodyColor);
        // Longer than the bar's half-second slide, so a slide started by either hit would have
        // moved the bar by now.
        s.RunFor(0.6f);
        EXPECT_FLOAT_EQ(s.hpSlider->value(), 1.0f);
    }
}

// What ended a lost run is told from this: only a hit that lands names its dealer, the killing one last.
TEST(PlayerController, TheHeroKeepsWhoDealtTheLastHitThatLanded) {
    struct Hit {
        float damage;
        const char* source;
        // Value given to isJump just before this hit.
        bool midJump;
    };
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        const char* lastHitBy;
    };
    const Case cases[] = {
        {"none yet", {}, ""},
        {"the latest of two", {{10.0f, "Minion", false}, {10.0f, "Ball", false}}, "Ball"},
        {"a hit in the jump names nobody", {{10.0f, "Ball", false}, {10.0f, "Devil", true}}, "Ball"},
        {"the killing hit, not one after death",
         {{10.0f, "Moli", false}, {100.0f, "FlameBoss", false}, {10.0f, "Ball", false}},
         "FlameBoss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScene s;
        s.Build();
        s.Frame();
        for (const Hit& hit : c.hits) {
            // Written for each hit, so a jump lasts for that hit alone and the next one can land
            // again.
            s.player->isJump = hit.midJump;
            s.player->GetDamage(hit.damage, hit.source);
        }
        EXPECT_EQ(s.player->lastHitBy, c.lastHitBy);
    }
}

// The second hit comes while the first blink is still red. Its own blink ends about 0.61 s after
// the first hit, so at 0.9 s neither may have left the body red, and the bar must rest at the
// second hit's 0.8.
TEST(PlayerController, TwoHitsATenthApartBothBlinkAndEndOnTheStartColour) {
    HeroScene s;
    s.Build();
    s.Frame();
    const int sounds = s.soundsPlayed();
    s.player->GetDamage(10.0f, "Minion");
    s.RunFor(0.1f);
    s.player->GetDamage(10.0f, "Minion");
    EXPECT_EQ(s.soundsPlayed(), sounds + 2);
    EXPECT_FLOAT_EQ(s.stats->hp, 80.0f);
    ExpectColor(BodyColor(s), Color::red());
    s.RunFor(0.8f);
    ExpectColor(BodyColor(s), s.options.hero.bodyColor);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.8f);
}

}  // namespace
}  // namespace wb::test
