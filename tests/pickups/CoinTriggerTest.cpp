#include "pickups/CoinTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pickups/HomingPath.h"
#include "pickups/PickupsScene.h"
#include "platform/random/Random.h"
#include "support/Expectations.h"

namespace wb {
namespace {

// Drives its coins each frame the way an opened chest does, and notes every waypoint as it is taken.
class ChestStandIn : public Component {
public:
    struct Waypoint {
        int k = 0;
        Vector3 from;
        Vector3 hero;
        Vector3 offset;
        Vector3 point;
    };

    std::vector<CoinTrigger*> coins;
    std::vector<Waypoint> waypoints;
    // Frames in which the coin moved toward the hero's current position rather than its waypoint.
    int homingFrames = 0;
    // Frames of flight in which the coin headed neither for its waypoint nor for the hero.
    int strayFrames = 0;

    void Update() override {
        for (CoinTrigger* coin : coins) {
            if (!coin->gameObject().activeSelf()) continue;
            const Vector3 before = coin->transform().position();
            const Vector3 hero = coin->target->position();
            const int k = coin->_counter;
            coin->Move();
            if (!coin->isReady) continue;
            if (coin->_counter != k)
                waypoints.push_back({coin->_counter, before, hero, coin->offset, coin->nextPos});
            const float step = coin->moveSpeed * time().deltaTime;
            const Vector3 after = coin->transform().position();
            if (Vector3::Distance(after, Vector3::MoveTowards(before, hero, step)) < 1e-4f &&
                coin->_counter > 9)
                ++homingFrames;
            else if (Vector3::Distance(after, Vector3::MoveTowards(before, coin->nextPos, step)) >= 1e-4f)
                ++strayFrames;
        }
    }
};

class PickupsCoin : public ::testing::Test {
protected:
    test::PickupsScene s;
    ChestStandIn* chest = nullptr;

    void Build() {
        s.Build();
        chest = &s.scene().CreateGameObject("Chest").AddComponent<ChestStandIn>();
    }

    // A coin released at `at` after its first frame, driven by the stand-in chest.
    CoinTrigger& Fly(const Vector3 at) {
        CoinTrigger& coin = s.PlaceCoin(at);
        s.Frame();
        test::PickupsScene::Release(coin);
        chest->coins.push_back(&coin);
        return coin;
    }
};

TEST_F(PickupsCoin, CubicCurveAndRandomOffset) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{3, -1, 4}, d{8, 8, 8};
    test::ExpectNear(HomingPath::CubicCurve(a, b, c, d, 0.0f), a);
    test::ExpectNear(HomingPath::CubicCurve(a, b, c, d, 1.0f), d);
    test::ExpectNear(HomingPath::CubicCurve(a, b, c, d, 0.5f), (a + 3.0f * b + 3.0f * c + d) * 0.125f);
    test::ExpectNear(HomingPath::CubicCurve(a, b, c, d, 0.25f),
                     a * 0.421875f + b * 0.421875f + c * 0.140625f + d * 0.015625f);

    Random random(3);
    float minX = 10, maxX = -10, minY = 10, maxY = -10;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 o = HomingPath::RandOffSet(random);
        EXPECT_EQ(o.z, 0.0f);
        minX = std::min(minX, o.x), maxX = std::max(maxX, o.x);
        minY = std::min(minY, o.y), maxY = std::max(maxY, o.y);
    }
    EXPECT_GE(minX, -1.0f);
    EXPECT_LE(maxX, 1.0f);
    EXPECT_GE(minY, 1.0f);
    EXPECT_LE(maxY, 3.0f);
    // The whole of each range is used.
    EXPECT_LT(minX, -0.95f);
    EXPECT_GT(maxX, 0.95f);
    EXPECT_LT(minY, 1.05f);
    EXPECT_GT(maxY, 2.95f);
}

TEST_F(PickupsCoin, FliesTenCurveWaypointsThenHomesOnTheMovingHeroAndPaysWithSound) {
    Build();
    CoinTrigger& coin = Fly({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(coin.target, &s.hero->transform());
    EXPECT_TRUE(coin.rb->isKinematic);
    EXPECT_EQ(coin._counter, 0);
    // Waypoint 0 is where the coin stands.
    test::ExpectNear(coin.nextPos, {0.0f, 0.5f, 0.0f});
    const size_t freeCoins = s.pool->coinList.size();

    // The hero walks away along +z the whole time, slower than the coin.
    Vector3 heroAt = s.hero->transform().position();
    bool paid = false;
    for (int frame = 0; frame < 60 * 20 && !paid; ++frame) {
        heroAt.z += 2.0f / 60.0f;
        s.hero->transform().SetPosition(heroAt);
        s.Frame();
        paid = !coin.gameObject().activeSelf();
    }
    ASSERT_TRUE(paid);

    // Waypoints 1..10, each on the curve from where the coin was toward where the hero was, with both
    // control points at the fresh offset.
    ASSERT_EQ(chest->waypoints.size(), 10u);
    for (size_t i = 0; i < chest->waypoints.size(); ++i) {
        const ChestStandIn::Waypoint& w = chest->waypoints[i];
        SCOPED_TRACE(w.k);
        EXPECT_EQ(w.k, static_cast<int>(i) + 1);
        const float t = static_cast<float>(w.k) / 10.0f;
        test::ExpectNear(
            w.point, w.from + (w.hero - w.from) * (t * t * t) + w.offset * (3.0f * t * (1.0f - t)), 1e-3f);
        EXPECT_GE(w.offset.x, -1.0f);
        EXPECT_LE(w.offset.x, 1.0f);
        EXPECT_GE(w.offset.y, 1.0f);
        EXPECT_LE(w.offset.y, 3.0f);
        EXPECT_EQ(w.offset.z, 0.0f);
    }
    // Homing follows the hero: the last waypoint was where the hero stood, yet the hero walked on.
    EXPECT_GT(chest->homingFrames, 10);
    EXPECT_EQ(chest->strayFrames, 0);

    EXPECT_EQ(s.stats->money, 3);
    EXPECT_EQ(s.soundsPlayed(), 1);
    ASSERT_EQ(s.pool->coinList.size(), freeCoins + 1);
    EXPECT_EQ(s.pool->coinList.back(), &coin);
    // Fresh for its next chest.
    EXPECT_FALSE(coin.isReady);
    EXPECT_FALSE(coin.col->isTrigger);
    EXPECT_TRUE(coin.rb->isKinematic);
}

TEST_F(PickupsCoin, ACoinReleasedBeforeItsFirstFrameStillFliesToTheHero) {
    Build();
    // A chest that takes a coin and releases it in the same frame: the coin has not had its Start.
    CoinTrigger& coin = s.PlaceCoin({0.0f, 0.0f, 0.0f});
    test::PickupsScene::Release(coin);
    EXPECT_EQ(coin.target, &s.hero->transform());
    chest->coins.push_back(&coin);
    s.RunFor(10.0f);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(s.stats->money, 3);
}

TEST_F(PickupsCoin, PaysItsValueTimesTheMultiplierTruncated) {
    struct Case {
        float multiple;
        int value;
        int gain;
    };
    for (const Case c : {Case{1.5f, 3, 4}, Case{1.0f, 7, 7}, Case{2.5f, 1, 2}}) {
        SCOPED_TRACE(c.multiple);
        test::PickupsScene scene;
        scene.record.moneyMultiple.moneyMultipleCount = c.multiple;
        scene.coinValue = c.value;
        scene.Build();
        // Flying (a trigger) and on the hero: the first physics step picks it up.
        CoinTrigger& coin = scene.PlaceCoin(scene.options.hero.position);
        coin.col->isTrigger = true;
        scene.RunFor(0.1f);
        EXPECT_FALSE(coin.gameObject().activeSelf());
        EXPECT_EQ(scene.stats->money, c.gain);
        EXPECT_EQ(scene.soundsPlayed(), 1);
    }
}

TEST_F(PickupsCoin, OnlyThePlayerTagPicksItUp) {
    Build();
    CoinTrigger& coin = s.PlaceCoin({0.0f, 0.0f, 0.0f});
    coin.col->isTrigger = true;
    GameObject& enemy = s.scene().CreateGameObject("Enemy");
    enemy.tag = "Enemy";
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    enemy.AddComponent<SphereCollider>();
    s.RunFor(0.5f);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_EQ(s.stats->money, 0);

    s.hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
    s.RunFor(0.1f);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(s.stats->money, 3);
}

TEST_F(PickupsCoin, StillFlyingAfterThirtySecondsItGoesAwayUnpaidAndOffTheFreeList) {
    s.coinSpeed = 0.0f;
    Build();
    CoinTrigger& coin = Fly({0.0f, 0.0f, 0.0f});
    const size_t freeCoins = s.pool->coinList.size();

    s.RunFor(29.9f);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    s.RunFor(0.2f);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(s.stats->money, 0);
    EXPECT_EQ(s.soundsPlayed(), 0);
    EXPECT_EQ(s.pool->coinList.size(), freeCoins);
    EXPECT_FALSE(coin.isReady);
    EXPECT_FALSE(coin.col->isTrigger);
}

TEST_F(PickupsCoin, PickupStopsTheTimeoutSoTheCoinsNextUseIsNotCutShort) {
    Build();
    CoinTrigger& coin = Fly({0.0f, 0.0f, 0.0f});
    s.hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
    s.RunFor(0.1f);
    ASSERT_FALSE(coin.gameObject().activeSelf());

    // The same coin out again for another chest, resting, well before the old 30 s are up.
    s.hero->transform().SetPosition({50.0f, 0.0f, 0.0f});
    ASSERT_EQ(s.pool->coinList.back(), &coin);
    s.pool->coinList.pop_back();
    coin.transform().SetPosition({-20.0f, 0.0f, 0.0f});
    coin.gameObject().SetActive(true);
    s.RunFor(31.0f);
    EXPECT_TRUE(coin.gameObject().activeSelf());
}

}  // namespace
}  // namespace wb
