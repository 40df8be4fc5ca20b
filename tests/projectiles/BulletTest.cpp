/*
 * Fires pooled bullets at enemies, the hero and bystanders and checks a flight from launch to
 * return. A bullet leaves the pool through Fire and flies until it meets something it can hurt or
 * its lifetime ends; a hit shows an impact effect, and the hidden copy is then free for the next
 * Fire. Many timing checks come in pairs, shortly before and shortly after a deadline. Some tables
 * run their rows in one scene while others call Restart first, which decides whether a row sees
 * what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "projectiles/ProjectilesFixture.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

constexpr Vector3 kAlongX{1.0f, 0.0f, 0.0f};

// Adds a wait on isImpact, which suits bullets that stop at their first hit. A chaining bullet
// leaves that flag false while its chain goes on, so tests that include it look at the damage as
// well.
class ProjectilesBullet : public ProjectilesTest {
protected:
    // Runs frames until the bullet has struck (or `seconds` pass); true when it did.
    bool RunUntilImpact(const Bullet& bullet, const float seconds = 1.0f) {
        return RunUntil([&] { return bullet.isImpact; }, seconds);
    }
};

TEST_F(ProjectilesBullet, StandardShotDamagesOneEnemyStopsWhereItHitAndGoesBackASecondLater) {
    MakeHero();
    EnemyController& enemy = MakeEnemy({6.0f, 0.0f, 0.0f});
    Bullet& bullet = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX, 12.0f);

    ASSERT_TRUE(RunUntilImpact(bullet));
    EXPECT_FLOAT_EQ(Damage(enemy), 12.0f);
    EXPECT_EQ(enemy.gameObject().GetComponent<SpyDeath>()->blinks, 1);
    EXPECT_FALSE(bullet.ballParticle->activeSelf());
    EXPECT_TRUE(Look(bullet).activeSelf());
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, 0.0f);

    // Taken at the moment of impact, so the later comparison shows that the bullet stayed there
    // and didn't drift on.
    const Vector3 hitPoint = bullet.transform().position();
    const std::vector<GameObject*> effects = Shown(kPlayerImpactEffect);
    ASSERT_EQ(effects.size(), 1u);
    // Behind the bullet along its flight and one unit up.
    ExpectNear(effects[0]->transform().position(), hitPoint - kAlongX + Vector3::up());

    RunFor(0.5f);
    ExpectNear(bullet.rb->velocity, Vector3::zero());
    ExpectNear(bullet.transform().position(), hitPoint);
    EXPECT_TRUE(IsShowing(bullet));
    EXPECT_FLOAT_EQ(Damage(enemy), 12.0f) << "staying inside the enemy hits it no more";

    // 0.5 + 0.6 = 1.1 s after the hit, just past the one second that bullet and effect remain.
    RunFor(0.6f);
    EXPECT_FALSE(IsShowing(bullet));
    EXPECT_TRUE(Shown(kPlayerImpactEffect).empty()) << "the impact effect is shown for 1 s";
}

TEST_F(ProjectilesBullet, SpentShotMeetsNothingUntilItIsFiredAgain) {
    MakeHero();
    EnemyController& enemy = MakeEnemy({6.0f, 0.0f, 0.0f});
    Bullet& bullet = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX, 12.0f);
    ASSERT_TRUE(RunUntilImpact(bullet));
    ASSERT_NE(bullet.col, nullptr);
    EXPECT_FALSE(bullet.col->enabled())
        << "a spent shot standing in a crowd costs the contact search nothing";

    // The margin carries the run past the delay. Asked earlier, the pool would still see this copy
    // in use and the identity check below would fail.
    RunFor(Bullet::kActionDelaySeconds + 0.1f);
    ASSERT_FALSE(IsShowing(bullet));
    Bullet& again = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX, 12.0f);
    ASSERT_EQ(&again, &bullet) << "the same copy comes back from the pool";
    // Reuse has to switch the collider back on; left off, the second flight would pass through the
    // enemy without a contact.
    EXPECT_TRUE(again.col->enabled());
    ASSERT_TRUE(RunUntilImpact(again));
    EXPECT_FLOAT_EQ(Damage(enemy), 24.0f) << "its second flight hits as the first did";
}

TEST_F(ProjectilesBullet, ImpactPointFollowsTheBulletsOwnForwardAxis) {
    MakeHero();
    MakeEnemy({0.0f, 0.0f, 6.0f});
    // A bullet whose template left it facing +x, shot along +z: it never turns, so "behind" is -x.
    Bullet& bullet = Fire(kStandardBullet, {0.0f, 0.0f, 3.0f}, Vector3::forward());
    // Turning the bullet after Fire separates facing from flight: the effect belongs at x - 1,
    // while going by the +z flight would put it at z - 1.
    bullet.transform().SetRotation(Quaternion::LookRotation(kAlongX, Vector3::up()));

    ASSERT_TRUE(RunUntilImpact(bullet));
    ExpectNear(bullet.BehindAndAbove(), bullet.transform().position() - kAlongX + Vector3::up());
    ASSERT_EQ(Shown(kPlayerImpactEffect).size(), 1u);
    ExpectNear(Shown(kPlayerImpactEffect)[0]->transform().position(), bullet.BehindAndAbove());
}

TEST_F(ProjectilesBullet, StoppingBulletHitsOnlyOneOfTwoEnemiesItEntersAtOnce) {
    MakeHero();
    EnemyController& first = MakeEnemy({6.0f, 0.0f, 0.3f});
    EnemyController& second = MakeEnemy({6.0f, 0.0f, -0.3f});
    Bullet& bullet = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX);

    RunFor(1.5f);
    // The sum leaves open which enemy is struck: one hit gives 10, hits on both would give 20.
    EXPECT_FLOAT_EQ(Damage(first) + Damage(second), 10.0f);
    EXPECT_FALSE(IsShowing(bullet));
}

// The name is also used as the shooter, so rows need different names for lastHitBy to prove that
// the latest hit set it.
struct EnemyShotCase {
    std::string name;
    int kind = 0;
    int effectIndex = 0;
    float effectSeconds = 0.0f;
    bool behindAndAbove = false;
};

TEST_F(ProjectilesBullet, EnemyShotsDamageTheHeroAndShowTheirOwnImpact) {
    const EnemyShotCase cases[] = {
        {"lava", kLavaBullet, PoolEntries::kLavaImpact.index, 1.0f, true},
        {"mega", kMegaBullet, PoolEntries::kMegaImpact.index, 2.0f, false},
    };
    MakeHero();
    // The rows share one hero, so the expected health carries over: 7 down after lava, 14 down
    // after mega.
    float expectedHp = kHeroHp;
    for (const EnemyShotCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bullet& bullet = Fire(c.kind, {0.0f, 0.0f, -3.0f}, Vector3::forward(), 7.0f);
        bullet.shooter = c.name;
        ASSERT_TRUE(RunUntilImpact(bullet));
        expectedHp -= 7.0f;
        EXPECT_FLOAT_EQ(HeroHp(), expectedHp);
        EXPECT_EQ(hero->lastHitBy, c.name) << "the hit names who fired it";
        EXPECT_FALSE(bullet.ballParticle->activeSelf());
        EXPECT_FLOAT_EQ(bullet.bulletSpeed, 0.0f);

        const std::vector<GameObject*> effects = Shown(c.effectIndex);
        ASSERT_EQ(effects.size(), 1u);
        const Vector3 at = c.behindAndAbove ? bullet.BehindAndAbove() : bullet.transform().position();
        ExpectNear(effects[0]->transform().position(), at);

        // Looks 0.1 s before and 0.1 s after the effect's end, for mega at 1.9 s and 2.1 s after
        // the hit.
        RunFor(c.effectSeconds - 0.1f);
        EXPECT_EQ(Shown(c.effectIndex).size(), 1u);
        RunFor(0.2f);
        EXPECT_TRUE(Shown(c.effectIndex).empty());
        EXPECT_FALSE(IsShowing(bullet)) << "gone one second after the hit";
    }
}

struct PassThroughCase {
    std::string name;
    int kind = 0;
    // What stands in the bullet's way, 3 units ahead of it.
    std::string tag;
    // When true, the row builds a real enemy whose damage can be read, and its tag field isn't
    // used.
    bool isEnemy = false;
};

TEST_F(ProjectilesBullet, ShotsPassThroughWhatTheyDoNotHurt) {
    const PassThroughCase cases[] = {
        {"enemy bullet through an enemy", kLavaBullet, "Enemy", true},
        {"player bullet through the hero", kStandardBullet, "Player", false},
        {"chaining bullet through the hero", kBounceBullet, "Player", false},
        {"player bullet through an untagged body", kStandardBullet, "Untagged", false},
        {"enemy bullet through a player bullet", kMegaBullet, "PlayerBullet", false},
    };
    MakeHero({0.0f, 0.0f, 10.0f});
    float lane = 0.0f;
    for (const PassThroughCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one scene, so each gets a lane of its own, 3 units further along -z (-3,
        // -6, down to -15), clear of the obstacles left by earlier rows.
        lane -= 3.0f;
        const Vector3 obstacle{6.0f, 0.0f, lane};
        EnemyController* enemy = nullptr;
        if (c.isEnemy) {
            enemy = &MakeEnemy(obstacle);
        } else if (c.tag == "Player") {
            hero->transform().SetPosition(obstacle);
        } else {
            GameObject& other = scene->CreateGameObject("other");
            other.tag = c.tag;
            other.transform().SetPosition(obstacle);
            // Kinematic, so the obstacle stays in its lane whatever meets it.
            other.AddComponent<Rigidbody>().isKinematic = true;
            other.AddComponent<SphereCollider>().isTrigger = true;
        }
        Bullet& bullet = Fire(c.kind, {3.0f, 0.0f, lane}, kAlongX);
        RunFor(0.5f);
        EXPECT_FALSE(bullet.isImpact);
        // The position matters as much as the flag: a bullet that hadn't reached the obstacle yet
        // would also have isImpact false.
        EXPECT_GT(bullet.transform().position().x, obstacle.x + 1.0f) << "it flew on";
        EXPECT_TRUE(bullet.ballParticle->activeSelf());
        if (enemy) {
            EXPECT_FLOAT_EQ(Damage(*enemy), 0.0f);
        }
        EXPECT_FLOAT_EQ(HeroHp(), kHeroHp);
        // A bullet that hit nothing is still in flight, so it is put away by hand before the next
        // row.
        bullet.gameObject().SetActive(false);
    }
}

struct IgnoredDamageCase {
    std::string name;
    int kind = 0;
    int effectIndex = 0;
};

// The victim drops the damage, but the bullet still ends there with its impact.
TEST_F(ProjectilesBullet, HitOnATargetThatIgnoresDamageStillStopsAndShowsItsImpact) {
    const IgnoredDamageCase cases[] = {
        {"immortal enemy", kStandardBullet, kPlayerImpactEffect},
        {"dead enemy", kStandardBullet, kPlayerImpactEffect},
        {"hero in the level-up jump", kLavaBullet, PoolEntries::kLavaImpact.index},
        {"hero in the teleport", kMegaBullet, PoolEntries::kMegaImpact.index},
    };
    for (const IgnoredDamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeHero();
        EnemyController& enemy = MakeEnemy({0.0f, 0.0f, 6.0f});
        // The row's name switches its flag on. Rewording a name in the table but not here leaves
        // the victim open to damage, and the row fails.
        enemy.isImmortal = c.name == "immortal enemy";
        enemy.isDead = c.name == "dead enemy";
        hero->isJump = c.name == "hero in the level-up jump";
        hero->isTeleport = c.name == "hero in the teleport";
        // From z = 3 a player shot flies forward to the enemy at 6 and an enemy shot flies back to
        // the hero at 0, so one starting point serves both.
        Bullet& bullet = Fire(c.kind, {0.0f, 0.0f, 3.0f},
                              c.kind == kStandardBullet ? Vector3::forward() : Vector3::back());
        ASSERT_TRUE(RunUntilImpact(bullet));
        EXPECT_FALSE(bullet.ballParticle->activeSelf());
        EXPECT_EQ(Shown(c.effectIndex).size(), 1u);
        EXPECT_FLOAT_EQ(Damage(enemy), 0.0f);
        EXPECT_FLOAT_EQ(HeroHp(), kHeroHp);
        RunFor(1.1f);
        EXPECT_FALSE(IsShowing(bullet));
    }
}

// An exhausted effect pool that may not grow shows nothing; the hit itself still happens.
TEST_F(ProjectilesBullet, EveryKindStillHitsWhenItsEffectPoolIsExhausted) {
    struct Case {
        std::string name;
        int kind = 0;
        int effectIndex = 0;
    };
    const Case cases[] = {
        {"standard", kStandardBullet, kPlayerImpactEffect},
        {"chaining", kBounceBullet, kPlayerImpactEffect},
        {"lava", kLavaBullet, PoolEntries::kLavaImpact.index},
        {"mega", kMegaBullet, PoolEntries::kMegaImpact.index},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeHero();
        EnemyController& enemy = MakeEnemy({0.0f, 0.0f, 6.0f});
        // Growth has to be off before the effects are used up, or the pool could make one more and
        // the null check below would fail.
        pool->isNotEnough = false;
        for (GameObject* effect : pool->lists[static_cast<size_t>(c.effectIndex)]) effect->SetActive(true);
        // Counted once the list is full, so the same number after the hit means that no effect was
        // added.
        const size_t inUse = Shown(c.effectIndex).size();
        ASSERT_EQ(pool->GetPooledEffect(c.effectIndex, 1.0f), nullptr);

        const bool atEnemy = c.kind == kStandardBullet || c.kind == kBounceBullet;
        Bullet& bullet =
            Fire(c.kind, {0.0f, 0.0f, 3.0f}, atEnemy ? Vector3::forward() : Vector3::back(), 8.0f);
        // Waits for damage and not for isImpact, because a chaining bullet may leave that flag
        // false at its first hit. The result can go unread, since the damage checks below fail if
        // nothing was struck.
        RunUntil([&] { return Damage(enemy) > 0.0f || HeroHp() < kHeroHp; }, 1.0f);
        if (atEnemy)
            EXPECT_FLOAT_EQ(Damage(enemy), 8.0f);
        else
            EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 8.0f);
        EXPECT_EQ(Shown(c.effectIndex).size(), inUse);
        RunFor(1.1f);
        EXPECT_FALSE(IsShowing(bullet));
    }
}

TEST_F(ProjectilesBullet, ZeroDirectionLeavesTheVelocityAloneAndLivesItsLifetime) {
    MakeHero();
    Bullet& bullet = Fire(kStandardBullet, {0.0f, 0.0f, 3.0f}, Vector3::zero());
    // Whatever moved the body goes on moving it: the bullet's own rule stays out of the way.
    bullet.rb->velocity = {0.0f, 0.0f, 0.5f};
    // The lifetime runs without a direction too: still shown 0.1 s before its end, gone 0.1 s
    // after it.
    RunFor(bullet.deactivateTime - 0.1f);
    EXPECT_TRUE(IsShowing(bullet));
    ExpectNear(bullet.rb->velocity, {0.0f, 0.0f, 0.5f});
    RunFor(0.2f);
    EXPECT_FALSE(IsShowing(bullet));
}

TEST_F(ProjectilesBullet, StoppedBulletStillNeverOutlivesItsLifetime) {
    MakeHero();
    MakeEnemy({6.0f, 0.0f, 0.0f});
    Bullet& bullet = Fire(kStandardBullet, {5.0f, 0.0f, 0.0f}, kAlongX);
    // Short enough to run out first: the hit comes within 0.2 s, and 0.45 s after it the 0.4 s
    // lifetime is over while the second that follows a hit is not.
    bullet.deactivateTime = 0.4f;
    ASSERT_TRUE(RunUntilImpact(bullet, 0.2f));
    RunFor(0.45f);
    EXPECT_FALSE(IsShowing(bullet)) << "the lifetime ends before the second after the hit";
}

TEST_F(ProjectilesBullet, ReusedBulletComesBackFresh) {
    MakeHero();
    EnemyController& enemy = MakeEnemy({6.0f, 0.0f, 0.0f});
    Bullet& bullet = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX);
    // A shooter may overwrite the speed; the next use starts from the template's again.
    bullet.bulletSpeed = 33.0f;
    ASSERT_TRUE(RunUntilImpact(bullet));
    // Switched off by hand, so finding it active again below shows that the reset restores it.
    Look(bullet).SetActive(false);
    RunFor(1.1f);
    ASSERT_FALSE(IsShowing(bullet));

    // Read while the bullet lies unused, before the next Fire, so these values must be restored
    // without waiting for a new shot.
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, kPlayerBulletSpeed);
    EXPECT_FLOAT_EQ(bullet.startSpeed, kPlayerBulletSpeed);
    EXPECT_FALSE(bullet.isImpact);
    EXPECT_EQ(bullet.direction, Vector3::zero());
    EXPECT_FLOAT_EQ(bullet.deactivateTimer, 0.0f);
    EXPECT_TRUE(bullet.ballParticle->activeSelf());
    EXPECT_TRUE(Look(bullet).activeSelf());

    Bullet& again = Fire(kStandardBullet, {3.0f, 0.0f, 0.0f}, kAlongX, 5.0f);
    ASSERT_EQ(&again, &bullet) << "the pool hands out its first free bullet";
    Frames(2);
    ExpectNear(again.rb->velocity, kAlongX * kPlayerBulletSpeed);
    ASSERT_TRUE(RunUntilImpact(again));
    // 10 from the first flight plus 5 from this one.
    EXPECT_FLOAT_EQ(Damage(enemy), 15.0f) << "a fresh bullet hits again";
}

// The 24-unit rule: player shots hit enemies only near the hero (flat distance, height ignored).
struct HitRangeCase {
    std::string name;
    int kind = 0;
    Vector3 enemy;
    bool hits = false;
};

class ProjectilesBulletHitRange : public ProjectilesBullet,
                                  public ::testing::WithParamInterface<HitRangeCase> {};

TEST_P(ProjectilesBulletHitRange, PlayerShotHitsOnlyEnemiesNearTheHero) {
    const HitRangeCase& c = GetParam();
    MakeHero();
    EnemyController& enemy = MakeEnemy(c.enemy);
    // Starting 2 units short of the enemy keeps the flight equal in all rows, so what varies is
    // the enemy's distance from the hero at the origin. In "exactly24" the bullet starts at x = 22
    // and still hits, as the limit itself counts as near.
    Bullet& bullet = Fire(c.kind, c.enemy - kAlongX * 2.0f, kAlongX);
    RunFor(0.4f);
    // The first hit of a chain may leave isImpact false, so damage to the enemy counts as a hit
    // too.
    EXPECT_EQ(bullet.isImpact || Damage(enemy) > 0.0f, c.hits);
    if (c.hits) {
        EXPECT_FLOAT_EQ(Damage(enemy), 10.0f);
    } else {
        EXPECT_FLOAT_EQ(Damage(enemy), 0.0f);
        EXPECT_GT(bullet.transform().position().x, c.enemy.x + 1.0f) << "it flew on";
        ExpectNear(bullet.rb->velocity, kAlongX * kPlayerBulletSpeed);
    }
}

// The lambda turns each row's name into part of the test name, where GoogleTest accepts letters,
// digits and underscores and wants no duplicates. In "beyond24OnZ" the offsets 3 and 24.5 give a
// flat distance of about 24.7, so the shot must pass.
INSTANTIATE_TEST_SUITE_P(
    , ProjectilesBulletHitRange,
    ::testing::Values(HitRangeCase{"near", kStandardBullet, {10.0f, 0.0f, 0.0f}, true},
                      HitRangeCase{"exactly24", kStandardBullet, {24.0f, 0.0f, 0.0f}, true},
                      HitRangeCase{"beyond24", kStandardBullet, {24.5f, 0.0f, 0.0f}, false},
                      HitRangeCase{"beyond24OnZ", kStandardBullet, {3.0f, 0.0f, -24.5f}, false},
                      // 3D distance 25, flat distance 20: near enough.
                      HitRangeCase{"highAbove", kStandardBullet, {20.0f, 15.0f, 0.0f}, true},
                      HitRangeCase{"chainNear", kBounceBullet, {23.0f, 0.0f, 0.0f}, true},
                      HitRangeCase{"chainBeyond24", kBounceBullet, {25.0f, 0.0f, 0.0f}, false}),
    [](const ::testing::TestParamInfo<HitRangeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace wb::test
