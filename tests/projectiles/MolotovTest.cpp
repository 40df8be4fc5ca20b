/*
 * Drives the fire bomb through its whole course: it waits in the hand, flies to its target,
 * bursts, and leaves burning patches that hurt the hero. FormBomb takes a bomb from the pool and
 * Release lets it go; LayPatch skips the bomb where only the burning matters. Nothing moves until
 * Frames, RunFor or RunUntil advances the world, so the tests set fields between steps and then
 * read the result from Shown, HeroHp or the flags on the bomb and patch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projectiles/ProjectilesFixture.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

class ProjectilesMolotov : public ProjectilesTest {
protected:
    // A bomb as a thrower forms it: placed, activated and waiting in the hand.
    MolotovBullet& FormBomb(const Vector3 position, const int flameCount = 0, const float moveSpeed = 6.0f,
                            const Quaternion rotation = Quaternion::identity()) {
        MolotovBullet* bomb = pool->GetPooledMolotovBullet();
        EXPECT_NE(bomb, nullptr);
        // Numbers and pose are written before SetActive, so the bomb is already complete when
        // activation runs.
        bomb->flameCount = flameCount;
        bomb->moveSpeed = moveSpeed;
        bomb->transform().SetPosition(position);
        bomb->transform().SetRotation(rotation);
        bomb->gameObject().SetActive(true);
        return *bomb;
    }

    // The flag is what launches the bomb; a target alone leaves it in the hand. Both are written
    // between frames, so the bomb meets them together.
    static void Release(MolotovBullet& bomb, const Vector3 target) {
        bomb.targetPos = target;
        bomb.isReady = true;
    }

    // Hides the fixture's IsShowing for Bullet within these tests. A bomb that has burst is
    // switched off but still exists, so its position and flags can be read afterwards.
    static bool IsShowing(const MolotovBullet& bomb) { return bomb.gameObject().activeInHierarchy(); }

    // A burning patch laid at `position` as a burst lays it.
    Molotov& LayPatch(const Vector3 position) {
        GameObject* patch = pool->GetPooledEffect(PoolEntries::kBurningPatch.index, 7.0f);
        EXPECT_NE(patch, nullptr);
        patch->transform().SetPosition(position);
        // Unlike FormBomb there is no SetActive here: the tests count on the pool handing the
        // patch out already burning.
        return *patch->GetComponent<Molotov>();
    }
};

TEST_F(ProjectilesMolotov, BombWaitsUntilReleasedThenFliesStraightAtItsSpeedAndBurstsOnArrival) {
    const Vector3 hand{0.0f, 2.0f, 0.0f};
    MolotovBullet& bomb = FormBomb(hand, 0, 6.0f);
    // The target is set without isReady, so the 30 still frames show that a target by itself does
    // not start the flight.
    bomb.targetPos = {6.0f, 0.0f, 8.0f};
    Frames(30);
    ExpectNear(bomb.transform().position(), hand);
    EXPECT_FALSE(bomb.isReady) << "a fresh bomb waits for its release";

    const Vector3 target{6.0f, 0.0f, 8.0f};
    Release(bomb, target);
    const Vector3 heading = (target - hand).normalized();
    Frames(10);
    // Ten frames at 60 per second and speed 6 make exactly one unit of travel along the heading.
    ExpectNear(bomb.transform().position(), hand + heading * (6.0f * 10.0f / 60.0f), 1e-3f);

    // The path (6, -2, 8) is about 10.2 units long, so the flight takes about 1.7 s and the 3 s
    // limit leaves room.
    ASSERT_TRUE(RunUntil([&] { return !IsShowing(bomb); }, 3.0f));
    EXPECT_TRUE(bomb.isExplode);
    // It bursts where it finds itself close enough, which may be just short of the spot.
    const Vector3 burstAt = bomb.transform().position();
    EXPECT_LE(Vector3::Distance(burstAt, target), MolotovBullet::kArrivalDistance);
    // The two distances add up to the whole only when the burst point lies between hand and target
    // on the line; a detour would make the sum larger.
    EXPECT_NEAR(Vector3::Distance(burstAt, hand) + Vector3::Distance(burstAt, target),
                Vector3::Distance(hand, target), 1e-3f)
        << "on the straight line";
    const std::vector<GameObject*> bursts = Shown(PoolEntries::kBombBurst.index);
    ASSERT_EQ(bursts.size(), 1u);
    ExpectNear(bursts[0]->transform().position(), burstAt + Vector3(0.0f, 0.3f, 0.0f));
    EXPECT_TRUE(Shown(PoolEntries::kBurningPatch.index).empty());
}

// The bomb bursts in the frame after it finds itself within 0.1 of its target, never while still moving.
TEST_F(ProjectilesMolotov, BombBurstsTheFrameAfterItIsWithinATenthOfItsTarget) {
    // Trace of the last case: three frames cover the 3 units, and the fourth finds the distance
    // within 0.1 and bursts. At 0.11 the first frame still has to move, so the burst comes in the
    // second.
    struct Case {
        std::string name;
        float offset = 0.0f;
        float moveSpeed = 0.0f;
        int framesToBurst = 0;
    };
    // 60 units per second: one unit per frame.
    const Case cases[] = {
        {"released on the spot", 0.0f, 60.0f, 1},
        {"released just inside", 0.09f, 60.0f, 1},
        {"released just outside", 0.11f, 60.0f, 2},
        {"three frames away", 3.0f, 60.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const Vector3 start{2.0f, 1.0f, 2.0f};
        MolotovBullet& bomb = FormBomb(start, 0, c.moveSpeed);
        // Waiting first makes the frame count start at the release and not at the activation.
        Frames(2);
        Release(bomb, start + Vector3(c.offset, 0.0f, 0.0f));
        // When the burst is due in the first frame this runs zero frames, and the next check only
        // confirms that the release itself does not burst the bomb.
        Frames(c.framesToBurst - 1);
        EXPECT_TRUE(IsShowing(bomb));
        Frames(1);
        EXPECT_FALSE(IsShowing(bomb));
        EXPECT_TRUE(bomb.isExplode);
    }
}

// The patches lie in a row along the bomb's right axis, 2 apart, at height 0.5 (plus whatever height the
// right axis itself has when the bomb is tilted).
TEST_F(ProjectilesMolotov, BurstLeavesFlameCountPatchesAcrossItsRightAxis) {
    const Vector3 at{4.0f, 1.5f, -2.0f};
    const Quaternion tilted = Quaternion::Euler({0.0f, 90.0f, 30.0f});
    for (int flameCount = 0; flameCount <= 3; ++flameCount) {
        SCOPED_TRACE("flameCount " + std::to_string(flameCount));
        Restart();
        MolotovBullet& bomb = FormBomb(at, flameCount, 6.0f, tilted);
        const Vector3 r = bomb.transform().right();
        // With a level right axis the side patches would all lie at 0.5, and the test could not
        // tell whether the axis height is added.
        ASSERT_GT(std::abs(r.y), 0.1f) << "the tilt gives the right axis some height";
        // Released where it already is, the bomb bursts in the next frame without moving, so the
        // expected places can be worked out from `at`.
        Release(bomb, at);
        Frames(1);
        ASSERT_FALSE(IsShowing(bomb));

        const std::vector<GameObject*> bursts = Shown(PoolEntries::kBombBurst.index);
        ASSERT_EQ(bursts.size(), 1u);
        ExpectNear(bursts[0]->transform().position(), at + Vector3(0.0f, 0.3f, 0.0f));

        const Vector3 centre{at.x, 0.5f, at.z};
        // Listed in laying order, so each flame count uses a prefix: 1 gives the centre, 2 adds
        // the +r side, 3 adds the -r side. The bomb's own height of 1.5 plays no part.
        const std::vector<Vector3> expected{centre, centre + r * 2.0f, centre - r * 2.0f};
        const std::vector<GameObject*> patches = Shown(PoolEntries::kBurningPatch.index);
        // Must stop the test on a mismatch, since the loop below indexes `expected`, which holds
        // only three places.
        ASSERT_EQ(patches.size(), static_cast<size_t>(flameCount));
        for (size_t i = 0; i < patches.size(); ++i)
            ExpectNear(patches[i]->transform().position(), expected[i]);
    }
}

TEST_F(ProjectilesMolotov, BurstShowsThreeSecondsAndPatchesBurnSeven) {
    MolotovBullet& bomb = FormBomb({0.0f, 1.0f, 0.0f}, 3);
    Release(bomb, bomb.transform().position());
    Frames(1);
    // The checks bracket each end by a tenth of a second: the burst is there at 2.9 s and gone at
    // 3.1 s, the patches are there at 6.9 s and gone at 7.1 s.
    RunFor(2.9f);
    EXPECT_EQ(Shown(PoolEntries::kBombBurst.index).size(), 1u);
    RunFor(0.2f);
    EXPECT_TRUE(Shown(PoolEntries::kBombBurst.index).empty());
    EXPECT_EQ(Shown(PoolEntries::kBurningPatch.index).size(), 3u);
    RunFor(3.8f);
    EXPECT_EQ(Shown(PoolEntries::kBurningPatch.index).size(), 3u);
    RunFor(0.2f);
    EXPECT_TRUE(Shown(PoolEntries::kBurningPatch.index).empty());
}

TEST_F(ProjectilesMolotov, ReusedBombWaitsForANewRelease) {
    MolotovBullet& bomb = FormBomb({0.0f, 1.0f, 0.0f});
    Release(bomb, {1.0f, 1.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return !IsShowing(bomb); }, 1.0f));

    MolotovBullet& again = FormBomb({5.0f, 1.0f, 5.0f});
    ASSERT_EQ(&again, &bomb) << "the pool hands out its first free bomb";
    // FormBomb does not touch these two flags, so they must have been cleared on the way back into
    // use. A leftover isReady would send the bomb off at once.
    EXPECT_FALSE(again.isExplode);
    EXPECT_FALSE(again.isReady);
    Frames(30);
    ExpectNear(again.transform().position(), {5.0f, 1.0f, 5.0f});
    EXPECT_TRUE(IsShowing(again));
}

TEST_F(ProjectilesMolotov, BombStillBurstsAndGoesWhenItsEffectPoolsAreExhausted) {
    // With this off the pool adds no copies, so the counts at the end stay at kEffectsPerPool.
    pool->isNotEnough = false;
    // Switching every copy on leaves none free for the burst or the three patches.
    for (const int index : {PoolEntries::kBombBurst.index, PoolEntries::kBurningPatch.index})
        for (GameObject* effect : pool->lists[static_cast<size_t>(index)]) effect->SetActive(true);
    MolotovBullet& bomb = FormBomb({0.0f, 1.0f, 0.0f}, 3);
    Release(bomb, bomb.transform().position());
    Frames(1);
    EXPECT_FALSE(IsShowing(bomb));
    EXPECT_EQ(Shown(PoolEntries::kBombBurst.index).size(), static_cast<size_t>(kEffectsPerPool));
    EXPECT_EQ(Shown(PoolEntries::kBurningPatch.index).size(), static_cast<size_t>(kEffectsPerPool));
}

TEST_F(ProjectilesMolotov, PatchBurnsTheHeroAtOnceAndThenEveryAttackDelay) {
    MakeHero({3.0f, 0.0f, 3.0f});
    // Only the hero burns: another body standing in the patch leaves it ready.
    GameObject& other = scene->CreateGameObject("Enemy");
    other.tag = "Enemy";
    other.AddComponent<Rigidbody>().isKinematic = true;
    other.AddComponent<SphereCollider>().isTrigger = true;
    Molotov& patch = LayPatch(Vector3::zero());
    // The hero stands about 4.2 units away, well outside the patch radius of 1, so only the other
    // body could use up the attack.
    RunFor(0.5f);
    EXPECT_TRUE(patch.canAttack);

    hero->transform().SetPosition(Vector3::zero());
    ASSERT_TRUE(RunUntil([&] { return HeroHp() < kHeroHp; }, 0.1f)) << "it burns at once";
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - kPatchDamage);
    EXPECT_FALSE(patch.canAttack);
    // Health goes from 100 to 95 at contact, is still 95 after 0.9 s, 90 after 1.1 s and 85 a
    // second later.
    RunFor(kPatchAttackDelay - 0.1f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - kPatchDamage);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 2.0f * kPatchDamage);
    RunFor(kPatchAttackDelay);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 3.0f * kPatchDamage);
}

TEST_F(ProjectilesMolotov, OverlappingPatchesBurnIndependently) {
    // Halfway between centres one unit apart, the hero is inside both patches. Each burns once
    // within 0.1 s, so health drops to 90; a delay shared through the hero would leave 95.
    MakeHero({0.5f, 0.0f, 0.0f});
    LayPatch(Vector3::zero());
    LayPatch({1.0f, 0.0f, 0.0f});
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 2.0f * kPatchDamage);
}

TEST_F(ProjectilesMolotov, LeavingAPatchAndComingBackDoesNotBurnBeforeTheDelayHasRunOut) {
    const Vector3 inside = Vector3::zero();
    const Vector3 outside{5.0f, 0.0f, 0.0f};
    MakeHero(inside);
    Molotov& patch = LayPatch(inside);
    ASSERT_TRUE(RunUntil([&] { return HeroHp() < kHeroHp; }, 0.1f));

    hero->transform().SetPosition(outside);
    RunFor(0.3f);
    hero->transform().SetPosition(inside);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - kPatchDamage) << "back inside 0.8 s after the burn";
    // This makes 1.1 s since the first burn. The second burn arrives although 0.3 s were spent
    // outside, so the delay keeps running while the hero is away.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 2.0f * kPatchDamage);

    // Staying away past the delay, the patch is ready again and burns the moment the hero is back.
    hero->transform().SetPosition(outside);
    RunFor(1.5f);
    EXPECT_TRUE(patch.canAttack);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - 2.0f * kPatchDamage);
    hero->transform().SetPosition(inside);
    ASSERT_TRUE(RunUntil([&] { return HeroHp() < kHeroHp - 2.0f * kPatchDamage; }, 0.1f));
}

TEST_F(ProjectilesMolotov, PatchLaidAgainWhileCoolingDownBurnsAtOnce) {
    MakeHero();
    Molotov& patch = LayPatch(Vector3::zero());
    ASSERT_TRUE(RunUntil([&] { return HeroHp() < kHeroHp; }, 0.1f));
    // Switched off in the middle of its delay, with canAttack still false, so the next laying has
    // something to reset.
    patch.gameObject().SetActive(false);

    ASSERT_EQ(&LayPatch(Vector3::zero()), &patch) << "the first free copy";
    EXPECT_TRUE(patch.canAttack);
    ASSERT_TRUE(RunUntil([&] { return HeroHp() < kHeroHp - kPatchDamage; }, 0.1f));
}

TEST_F(ProjectilesMolotov, BombThrownAtTheHeroBurnsItWhereItLands) {
    MakeHero({6.0f, 0.0f, 0.0f});
    // About 6.3 units at speed 25 take roughly a quarter of a second. The single patch lies at the
    // burst point, close enough to reach the hero.
    MolotovBullet& bomb = FormBomb({0.0f, 2.0f, 0.0f}, 1, 25.0f);
    bomb.thrower = "Moli";
    Release(bomb, hero->transform().position());
    ASSERT_TRUE(RunUntil([&] { return !IsShowing(bomb); }, 1.0f));
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp) << "the bomb itself hurts no one";
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(HeroHp(), kHeroHp - kPatchDamage);
    // The name was set only on the bomb, so the burst has to pass it on to the patch, and the
    // patch to the hero.
    EXPECT_EQ(hero->lastHitBy, "Moli") << "the patch burns in its thrower's name";
}

}  // namespace
}  // namespace wb::test
