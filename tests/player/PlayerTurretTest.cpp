/*
 * Runs whole scene frames and reads a pet's public fields to check how it follows the hero, picks
 * and shoots enemies, and plays its bored moves. The fixture adds the pet, and the tests then
 * place the pet or some enemies and let time pass. Enemies reach the pet through the list of the
 * hero's finder: a search fills it, the next frame lets the pet pick from it, and a wind-up comes
 * before the bullet leaves. Searches, frames and checks therefore can't be swapped.
 */
#include "player/PlayerTurret.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"
#include "player/PetAnimatorParams.h"
#include "player/PlayerFollowerIdleAnim.h"
#include "player/TurretAttack.h"
#include "skills/CompanionScene.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

// One pet beside the still hero, its first frame run (it has taken its side).
class PetTest : public ::testing::Test {
protected:
    CompanionScene s;
    PlayerTurret* pet = nullptr;

    // The pet exists once ChoosePet has run, and Spot() reads its offSetX, so the frame has to
    // come before any test body.
    void SetUp() override {
        s.BuildWithSkills();
        s.ChoosePet();
        s.Frame();
        pet = s.Pets().front();
    }

    const PetContent& authored() const { return CompanionScene::RealContent().companions.pet; }
    // Borrows the pet's own height, so distances to the spot are flat and height is checked apart,
    // against kPetHeight.
    Vector3 Spot() const {
        const Vector3 hero = s.hero->transform().position();
        return {hero.x + pet->offSetX, pet->transform().position().y, hero.z};
    }
    // Runs until the pet's next shot has left, or `maxSeconds`; the hero does not fire in these scenes.
    Bullet* RunToShot(const float maxSeconds = 3.0f) {
        // Compares counts, so a shot still in the air from an earlier call isn't taken for the
        // next one. The result is null when the count doesn't rise in time, so callers assert on
        // it first.
        const size_t before = s.FlyingBullets().size();
        if (!s.RunUntil([&] { return s.FlyingBullets().size() > before; }, maxSeconds)) return nullptr;
        return s.FlyingBullets().back();
    }
};

TEST_F(PetTest, FollowsItsSpotRestingNearItHurryingFromAfarAndJumpingWhenLost) {
    struct Case {
        const char* what;
        float away;  // from its spot along +z, at the start of the frame
        bool wasMoving;
        bool moves;   // isMove after the frame
        float speed;  // moveSpeed after the frame
        float awayAfter;
    };
    const float start = authored().moveSpeed;
    const float step = start * kFrame;
    // The same distance gives different results depending on isMove: at 10 units a resting pet
    // stays put but already takes kHurrySpeed, while a moving one covers kHurrySpeed * kFrame.
    const Case cases[] = {
        {"rests within four units", 3.9f, false, false, start, 3.9f},
        {"sets off between four and seven", 5.0f, false, true, start, 5.0f - step},
        {"far behind it waits to come within seven", 10.0f, false, false, PlayerTurret::kHurrySpeed, 10.0f},
        {"hurries once far behind while moving", 10.0f, true, true, PlayerTurret::kHurrySpeed,
         10.0f - PlayerTurret::kHurrySpeed * kFrame},
        {"more than fourteen away it jumps to its spot", 14.5f, false, false, start, 0.0f},
        {"stops within two", 1.9f, true, false, PlayerTurret::kArrivedSpeed, 1.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame can leave kHurrySpeed or kArrivedSpeed behind, so speed, motion and place are
        // set anew for each row.
        pet->moveSpeed = start;
        pet->isMove = c.wasMoving;
        pet->transform().SetPosition(Spot() + Vector3{0.0f, 0.0f, c.away});
        s.Frame();
        EXPECT_EQ(pet->isMove, c.moves);
        EXPECT_FLOAT_EQ(pet->moveSpeed, c.speed);
        EXPECT_NEAR(Vector3::Distance(pet->transform().position(), Spot()), c.awayAfter, 1e-3f);
        EXPECT_FLOAT_EQ(pet->transform().position().y, SkillPet::kPetHeight);
    }
}

TEST_F(PetTest, WithNoEnemyInSightItNeitherTurnsNorShootsButItsCooldownRunsOut) {
    pet->canAttack = false;
    pet->attackTimer = 0.0f;
    const Quaternion facing = pet->transform().rotation();
    s.RunFor(authored().attackDelay + 2.0f * kFrame);
    EXPECT_TRUE(pet->canAttack);
    EXPECT_TRUE(s.FlyingBullets().empty());
    EXPECT_NEAR(Quaternion::Angle(pet->transform().rotation(), facing), 0.0f, 1e-3f);
    EXPECT_EQ(pet->targetEnemy, nullptr);
}

TEST_F(PetTest, ShootsAStandardBulletFromBelowItAtItsTargetThenWaitsItsCooldown) {
    const EnemyRig enemy = s.AddStandingEnemy(s.hero->transform().position() + Vector3{5.0f, -1.0f, 4.0f});
    s.finder->FindVisibleTargets();
    // One frame for the pet to pick it.
    s.Frame();
    ASSERT_EQ(pet->targetEnemy, enemy.root);
    const double picked = s.now();

    Bullet* shot = RunToShot();
    ASSERT_NE(shot, nullptr);
    const double firstShot = s.now();
    // One frame passes before the wind-up, then the wind-up itself; the two frames of slack are
    // there because time moves in whole frames.
    EXPECT_NEAR(firstShot - picked, kFrame + TurretAttack::kWindUpSeconds, 2.0 * kFrame);
    const Vector3 muzzle = pet->transform().position() + TurretAttack::kMuzzleOffset;
    ExpectNear(shot->transform().position(), muzzle, 0.05f);
    // The expected aim runs from the pet's position to the enemy's, although the bullet starts at
    // the muzzle.
    ExpectNear(shot->direction,
               (enemy.root->transform().position() - pet->transform().position()).normalized(), 0.01f);
    EXPECT_FLOAT_EQ(shot->bulletDamage, authored().damage);

    ASSERT_NE(RunToShot(), nullptr);
    // The cooldown is measured from shot to shot, so the second wind-up falls inside attackDelay
    // and isn't added to it.
    EXPECT_NEAR(s.now() - firstShot, authored().attackDelay, 2.0 * kFrame);
}

// A dying enemy stays active through its death animation and takes no damage: the pet neither picks it,
// keeps it, nor fires the shot it was winding up at it.
TEST_F(PetTest, ADyingEnemyIsNoTarget) {
    struct Case {
        const char* what;
        // When the first enemy dies: 0 before the pet has picked, 1 once picked, 2 during the wind-up.
        int diesAt;
    };
    const Vector3 hero = s.hero->transform().position();
    for (const Case c : {Case{"in the hero's list", 0}, Case{"as the current target", 1},
                         Case{"while the shot winds up", 2}}) {
        SCOPED_TRACE(c.what);
        CompanionScene t;
        t.BuildWithSkills();
        t.ChoosePet();
        const EnemyRig dying = t.AddStandingEnemy(hero + Vector3{4.0f, -1.0f, 0.0f});
        t.Frame();
        PlayerTurret& p = *t.Pets().front();
        ASSERT_EQ(t.hero->GetComponent<TargetFinder>()->visibleTargets.size(), 1u);
        // The stages build on each other: after one frame the enemy is listed, after two it is the
        // target, after three canAttack is false and the wind-up runs.
        if (c.diesAt >= 1) {
            t.Frame();
            ASSERT_EQ(p.targetEnemy, dying.root);
        }
        if (c.diesAt >= 2) {
            t.Frame();
            ASSERT_FALSE(p.canAttack) << "the shot is winding up";
        }
        dying.controller->Die();
        // The enemy must still be active here, or the pet might drop it for being inactive and not
        // for dying.
        ASSERT_TRUE(dying.root->activeInHierarchy());

        // Until the hero's next search drops it from the list.
        t.RunFor(0.4f);
        EXPECT_TRUE(t.FlyingBullets().empty());
        EXPECT_EQ(p.targetEnemy, nullptr);
        EXPECT_EQ(dying.stats->hp, 0.0f);
    }
}

TEST_F(PetTest, PicksOnlyAmongTheLivingAndTakesANewTargetWhenItsOwnDies) {
    const Vector3 hero = s.hero->transform().position();
    const EnemyRig first = s.AddStandingEnemy(hero + Vector3{3.0f, -1.0f, 0.0f});
    const EnemyRig second = s.AddStandingEnemy(hero + Vector3{-3.0f, -1.0f, 5.0f});
    s.finder->FindVisibleTargets();
    s.Frame();
    ASSERT_NE(pet->targetEnemy, nullptr);
    // The test doesn't fix which enemy is picked first, so both roles follow the pet's actual
    // choice.
    const EnemyRig& chosen = pet->targetEnemy == first.root ? first : second;
    const EnemyRig& other = pet->targetEnemy == first.root ? second : first;

    chosen.controller->Die();
    // The frame it finds its target dying it picks again and neither turns nor shoots.
    pet->canAttack = true;
    const Quaternion facing = pet->transform().rotation();
    s.Frame();
    EXPECT_EQ(pet->targetEnemy, other.root);
    EXPECT_TRUE(pet->canAttack);
    EXPECT_NEAR(Quaternion::Angle(pet->transform().rotation(), facing), 0.0f, 1e-3f);

    Bullet* shot = RunToShot();
    ASSERT_NE(shot, nullptr);
    ExpectNear(shot->direction,
               (other.root->transform().position() - pet->transform().position()).normalized(), 0.01f);
}

TEST_F(PetTest, IdlingLongEnoughItPlaysABoredMoveForOneLoopAndSettlesBelowIt) {
    Animator& anim = *pet->gameObject().GetComponent<Animator>();
    PlayerFollowerIdleAnim& idle = *anim.GetBehaviour<PlayerFollowerIdleAnim>();
    ASSERT_TRUE(s.RunUntil([&] { return idle._isBored; }, authored().timeUntilBored + 2.0f));
    EXPECT_GT(idle._idleTime, authored().timeUntilBored);
    // Bored moves have odd numbers, and the pose each settles into is the even number below: with
    // 3 moves they would be 1, 3 and 5, settling at 0, 2 and 4.
    const int move = idle._boredAnimation;
    EXPECT_EQ(move % 2, 1);
    EXPECT_LE(move, 2 * authored().boredAnimations - 1);
    s.RunFor(0.6f);
    EXPECT_NEAR(anim.GetFloat(PetParams::BoredAnimation), static_cast<float>(move), 0.1f);

    // Read in the very frame the flag clears, so the step down by one and the restart of the idle
    // time must happen together with it.
    ASSERT_TRUE(s.RunUntil([&] { return !idle._isBored; }, 2.0f));
    EXPECT_EQ(idle._boredAnimation, move - 1);
    EXPECT_EQ(idle._idleTime, 0.0f);
    s.RunFor(1.0f);
    EXPECT_NEAR(anim.GetFloat(PetParams::BoredAnimation), static_cast<float>(move - 1), 0.1f);
}

}  // namespace
}  // namespace wb::test
