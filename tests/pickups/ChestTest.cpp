#include "pickups/ChestController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/ChestBuilder.h"
#include "pickups/ChestPlacer.h"
#include "pickups/CoinTrigger.h"
#include "pickups/PickupsScene.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerStats.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"
#include "world/GroundController.h"

namespace wb {
namespace {

constexpr float kFrame = test::kFrame;

bool IsIn(const std::vector<CoinTrigger*>& coins, const CoinTrigger* coin) {
    return std::find(coins.begin(), coins.end(), coin) != coins.end();
}

// The chest's tilt about its own X axis, in degrees from -180 to 180.
float Tilt(const ChestController& chest) {
    const float x = chest.transform().localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

class PickupsChest : public ::testing::Test {
protected:
    test::PickupsScene s;

    // A chest as the content builds it, with the design's wobble, lid and burst, its slots given as seen
    // from its front. The hero waits far off.
    ChestController& MakeChest(const Vector3 at, const std::vector<Vector3>& slots) {
        ChestContent content;
        content.slots = slots;
        content.forcePoint = {0.0f, 0.1f, 0.0f};
        content.triggerRadius = 1.0f;
        GameObject& chest = ChestBuilder::MakeChest(content).Instantiate(s.scene());
        chest.transform().SetPosition(at);
        return *chest.GetComponent<ChestController>();
    }

    // The hero steps onto the chest and off again as soon as it opens (or after a few physics steps).
    void Touch(const ChestController& chest, const Vector3 away = {0.0f, 0.0f, 40.0f}) {
        const bool wasOpen = chest.isOpened;
        s.hero->transform().SetPosition(chest.transform().position());
        if (wasOpen)
            s.RunFor(0.1f);
        else
            s.RunUntil([&] { return chest.isOpened; }, 0.1f);
        s.hero->transform().SetPosition(away);
    }
};

TEST_F(PickupsChest, WobblesUntilTouchedThenOpensOnceAndStandsLevel) {
    s.Build();
    ChestController& chest = MakeChest({0.0f, 0.0f, 0.0f}, {{-0.5f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}});
    s.hero->transform().SetPosition({0.0f, 0.0f, 40.0f});
    float least = 0.0f, most = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        s.Frame();
        least = std::min(least, Tilt(chest)), most = std::max(most, Tilt(chest));
        EXPECT_NEAR(chest.transform().eulerAngles().y, 270.0f, 1e-3f);
    }
    EXPECT_NEAR(least, -4.0f, 0.01f);
    EXPECT_NEAR(most, 4.0f, 0.01f);
    EXPECT_FALSE(chest.isOpened);
    EXPECT_TRUE(chest.golds.empty());

    const size_t freeCoins = s.pool->coinList.size();
    Touch(chest);
    ASSERT_TRUE(chest.isOpened);
    ASSERT_EQ(chest.golds.size(), 2u);
    EXPECT_EQ(s.pool->coinList.size(), freeCoins - 2);
    for (size_t i = 0; i < 2; ++i) {
        const CoinTrigger& coin = *chest.golds[i];
        EXPECT_TRUE(coin.gameObject().activeSelf());
        EXPECT_EQ(coin.owner, &chest);
        test::ExpectNear(coin.transform().position(),
                         chest.coinParent->transform().GetChild(static_cast<int>(i)).position());
    }
    const std::vector<CoinTrigger*> first = chest.golds;

    // The wobble's swing under way does not tilt the open chest again.
    for (int frame = 0; frame < 30; ++frame) {
        s.Frame();
        EXPECT_NEAR(Tilt(chest), 0.0f, 1e-3f);
    }
    // A second touch takes no more coins and starts nothing.
    Touch(chest);
    EXPECT_EQ(chest.golds, first);
    EXPECT_EQ(s.pool->coinList.size(), freeCoins - 2);
}

TEST_F(PickupsChest, WithoutSlotsTheLidOpensAndTheMovingStateComesAndGoesInOneFrame) {
    s.Build();
    ChestController& chest = MakeChest({0.0f, 0.0f, 0.0f}, {});
    s.hero->transform().SetPosition({0.0f, 0.0f, 40.0f});
    s.Frames(10);
    Touch(chest);
    ASSERT_TRUE(chest.isOpened);
    const double touch = s.now();

    std::vector<double> moving;
    for (int frame = 0; frame < 120; ++frame) {
        s.Frame();
        if (chest.isMove) moving.push_back(s.now());
    }
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_NEAR(moving.front() - touch, ChestController::kBurstDelay + ChestController::kBurstSeconds,
                kFrame);
    EXPECT_NEAR(chest.chestLid->transform().localEulerAngles().z, 360.0f - 65.0f, 1e-2f);
    EXPECT_FALSE(chest.glowParticle->activeSelf());

    // The lid's front edge rose above its hinge: it opened upward.
    const Vector3 frontEdge =
        chest.chestLid->transform().TransformPoint(ChestBuilder::Local({0.0f, 0.0f, -1.3f}));
    EXPECT_GT(frontEdge.y, chest.chestLid->transform().position().y + 1.0f);
}

TEST_F(PickupsChest, CoinsAreThrownUnderPhysicsForASecondThenFlyToTheWallet) {
    s.Build();
    ChestController& chest = MakeChest({0.0f, 0.0f, 0.0f}, {{-0.5f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}});
    s.hero->transform().SetPosition({0.0f, 0.0f, 40.0f});
    s.Frame();
    Touch(chest, {0.0f, 0.0f, 20.0f});
    const std::vector<CoinTrigger*> coins = chest.golds;
    ASSERT_EQ(coins.size(), 2u);
    const double touch = s.now();
    std::vector<Vector3> slots;
    for (const CoinTrigger* coin : coins) slots.push_back(coin->transform().position());

    s.RunFor(0.1f);
    for (size_t i = 0; i < coins.size(); ++i) {
        const CoinTrigger& coin = *coins[i];
        EXPECT_FALSE(coin.rb->isKinematic);
        EXPECT_FALSE(coin.isReady);
        EXPECT_FALSE(coin.col->isTrigger);
        // Away from the force point at the chest's centre, along the ground.
        EXPECT_GT(Vector3::FlatDistance(coin.transform().position(), chest.forcePos->transform().position()),
                  Vector3::FlatDistance(slots[i], chest.forcePos->transform().position()) + 0.3f);
    }
    // Still under physics a second after the touch (the touch came in that frame's physics step), flying
    // a few frames later.
    ASSERT_TRUE(s.RunUntil([&] { return s.now() - touch >= 1.0; }, 2.0f));
    for (const CoinTrigger* coin : coins) EXPECT_FALSE(coin->rb->isKinematic);
    EXPECT_FALSE(chest.isMove);
    s.RunFor(0.07f);
    EXPECT_TRUE(chest.isMove);
    for (const CoinTrigger* coin : coins) {
        EXPECT_TRUE(coin->rb->isKinematic);
        EXPECT_TRUE(coin->isReady);
        EXPECT_TRUE(coin->col->isTrigger);
    }

    ASSERT_TRUE(s.RunUntil([&] { return !chest.isMove; }, 15.0f));
    EXPECT_TRUE(chest.golds.empty());
    EXPECT_EQ(s.stats->money, 2 * s.coinValue);
    for (const CoinTrigger* coin : coins) EXPECT_TRUE(IsIn(s.pool->coinList, coin));
    EXPECT_TRUE(chest.isOpened);
}

TEST_F(PickupsChest, EnabledAgainWhileItsCoinsFlyItTakesThemOutOfPlayAndCloses) {
    s.Build();
    ChestController& chest = MakeChest({0.0f, 0.0f, 0.0f}, {{-0.5f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}});
    s.hero->transform().SetPosition({0.0f, 0.0f, 40.0f});
    s.Frame();
    Touch(chest, {0.0f, 0.0f, 60.0f});
    const std::vector<CoinTrigger*> coins = chest.golds;
    s.RunFor(1.5f);
    ASSERT_TRUE(chest.isMove);
    const size_t freeCoins = s.pool->coinList.size();

    chest.gameObject().SetActive(false);
    chest.gameObject().SetActive(true);
    for (const CoinTrigger* coin : coins) EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_TRUE(chest.golds.empty());
    EXPECT_FALSE(chest.isOpened);
    EXPECT_FALSE(chest.isMove);
    EXPECT_TRUE(chest.glowParticle->activeSelf());
    test::ExpectNear(chest.chestLid->transform().localEulerAngles(), Vector3::zero());
    // Not paid, and not back on the free list.
    EXPECT_EQ(s.pool->coinList.size(), freeCoins);
    s.RunFor(1.0f);
    EXPECT_EQ(s.stats->money, 0);
    EXPECT_FALSE(chest.isOpened);
}

// A coin collected from one chest goes back to the pool, and the next chest may take it while the first
// still lists it: only its new owner drives it, and the first chest, enabled again, leaves it in play.
TEST_F(PickupsChest, DrivesAndTakesBackOnlyTheCoinsItStillOwns) {
    s.Build();
    s.pool->coinList.resize(2);
    ChestController& first = MakeChest({0.0f, 0.0f, 0.0f}, {{-0.5f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}});
    ChestController& second = MakeChest({0.0f, 0.0f, 30.0f}, {{0.0f, 0.2f, 0.4f}});
    s.hero->transform().SetPosition({0.0f, 0.0f, -40.0f});
    s.Frame();
    Touch(first, {0.0f, 0.0f, -40.0f});
    ASSERT_TRUE(s.pool->coinList.empty());
    s.RunFor(1.2f);
    ASSERT_TRUE(first.isMove);
    CoinTrigger& collected = *first.golds[0];
    CoinTrigger& stillOut = *first.golds[1];

    s.hero->transform().SetPosition(collected.transform().position());
    s.RunFor(0.05f);
    ASSERT_FALSE(collected.gameObject().activeSelf());
    ASSERT_EQ(s.pool->coinList.size(), 1u);
    Touch(second, {0.0f, 0.0f, 90.0f});
    ASSERT_EQ(second.golds.size(), 1u);
    ASSERT_EQ(second.golds[0], &collected);
    EXPECT_FALSE(IsIn(first.golds, &collected));

    // Released by the second chest, it goes no faster than one chest drives it.
    s.RunFor(1.2f);
    ASSERT_TRUE(collected.isReady);
    ASSERT_TRUE(first.isMove);
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = collected.transform().position();
        s.Frame();
        EXPECT_LE(Vector3::Distance(collected.transform().position(), before),
                  collected.moveSpeed * kFrame + 1e-4f);
    }

    first.gameObject().SetActive(false);
    first.gameObject().SetActive(true);
    EXPECT_TRUE(collected.gameObject().activeSelf());
    EXPECT_FALSE(stillOut.gameObject().activeSelf());
    ASSERT_TRUE(s.RunUntil([&] { return !second.isMove; }, 20.0f));
    EXPECT_EQ(s.stats->money, 2 * s.coinValue);
}

TEST_F(PickupsChest, ASlotThePoolCannotFillStaysEmpty) {
    s.options.pool.mayGrow = false;
    s.Build();
    s.pool->coinList.resize(1);
    ChestController& chest =
        MakeChest({0.0f, 0.0f, 0.0f}, {{-0.5f, 0.2f, 0.0f}, {0.0f, 0.2f, 0.4f}, {0.5f, 0.2f, 0.0f}});
    s.hero->transform().SetPosition({0.0f, 0.0f, 40.0f});
    s.Frame();
    Touch(chest, {0.0f, 0.0f, 10.0f});
    ASSERT_EQ(chest.golds.size(), 1u);
    ASSERT_TRUE(s.RunUntil([&] { return chest.isMove; }, 2.0f));
    ASSERT_TRUE(s.RunUntil([&] { return !chest.isMove; }, 15.0f));
    EXPECT_EQ(s.stats->money, s.coinValue);
}

// --- the game scene built from the content ------------------------------------------------------------

class PickupsChestGame : public ::testing::Test {
protected:
    test::GameSceneFixture game;

    // The run without spawning, so only the chests' coins reach the wallet; one frame in, the first chest
    // stands ahead of the hero.
    void Load() {
        game.Load();
        game.levels().dontSpawn = true;
        game.Frame();
        placer = game.scene().FindObjectOfType<ChestPlacer>();
        ASSERT_NE(placer, nullptr);
        ASSERT_EQ(placer->chests.size(), static_cast<size_t>(Authored().chests.count));
    }

    static const Content& Authored() { return test::GameSceneFixture::SharedContent(); }
    int CoinsOfAChest() const {
        return static_cast<int>(Authored().chests.chest.slots.size()) * Authored().pools.coin.value;
    }
    Vector3 Ahead(const Vector3 hero) const {
        return {hero.x + placer->offset.x, 0.0f, hero.z + placer->offset.z};
    }

    // Steers the hero with the stick into `chest` until it opens.
    bool WalkInto(const ChestController& chest) {
        const bool opened = game.engine.RunUntil(
            [&] {
                const Vector3 to = chest.transform().position() - game.hero().transform().position();
                const Vector3 way = to.Flat().normalized();
                game.engine.input().SetAxis({way.x, way.z});
                return chest.isOpened;
            },
            5.0f, kFrame);
        game.engine.input().SetAxis({0.0f, 0.0f});
        return opened;
    }

    ChestPlacer* placer = nullptr;
};

TEST_F(PickupsChestGame, TheFirstChestStandsAheadAndItsCoinsReachTheWallet) {
    Load();
    ChestController& chest = *placer->chests.front();
    ASSERT_TRUE(chest.gameObject().activeSelf());
    for (size_t i = 1; i < placer->chests.size(); ++i)
        EXPECT_FALSE(placer->chests[i]->gameObject().activeSelf());
    test::ExpectNear(chest.transform().position(), Ahead(game.hero().transform().position()));

    ASSERT_TRUE(WalkInto(chest));
    EXPECT_EQ(chest.golds.size(), Authored().chests.chest.slots.size());
    ASSERT_TRUE(game.engine.RunUntil([&] { return chest.isMove; }, 2.0f, kFrame));
    ASSERT_TRUE(game.engine.RunUntil([&] { return !chest.isMove; }, 20.0f, kFrame));
    EXPECT_EQ(game.hero().playerStats->money, CoinsOfAChest());
}

// A stage's teleport carries the chest on to where the hero lands, while the screen is still white.
TEST_F(PickupsChestGame, TheTeleportPutsTheChestAheadOfTheLanding) {
    Load();
    ChestController& chest = *placer->chests.front();
    const Vector3 takeOff = game.hero().transform().position();
    game.hero().Teleport();
    ASSERT_TRUE(game.engine.RunUntil(
        [&] { return Vector3::FlatDistance(chest.transform().position(), Ahead(takeOff)) > 1.0f; }, 6.0f,
        kFrame));
    EXPECT_TRUE(game.hero().isTeleport);
    EXPECT_TRUE(chest.gameObject().activeSelf());
    test::ExpectNear(chest.transform().position(), Ahead(game.hero().transform().position()));
    EXPECT_GT(Vector3::FlatDistance(game.hero().transform().position(), takeOff), 50.0f);
    for (size_t i = 1; i < placer->chests.size(); ++i)
        EXPECT_FALSE(placer->chests[i]->gameObject().activeSelf());
}

// A chest with coins out stays to bring them home; the next one takes its turn ahead, and moves on in turn.
TEST_F(PickupsChestGame, AChestWithCoinsOutStaysAndTheNextTakesItsTurn) {
    Load();
    ChestController& first = *placer->chests[0];
    ChestController& second = *placer->chests[1];
    ASSERT_TRUE(WalkInto(first));
    const Vector3 left = first.transform().position();
    const Vector3 nextTile = game.hero().transform().position() + Vector3{100.0f, 0.0f, 0.0f};
    placer->PlaceAhead(nextTile);
    EXPECT_TRUE(second.gameObject().activeSelf());
    test::ExpectNear(second.transform().position(), Ahead(nextTile));
    test::ExpectNear(first.transform().position(), left);
    EXPECT_TRUE(first.isOpened);
    ASSERT_TRUE(game.engine.RunUntil([&] { return first.isMove; }, 2.0f, kFrame));
    ASSERT_TRUE(game.engine.RunUntil([&] { return !first.isMove; }, 20.0f, kFrame));
    EXPECT_EQ(game.hero().playerStats->money, CoinsOfAChest());

    const Vector3 tileAfter = nextTile + Vector3{100.0f, 0.0f, 0.0f};
    placer->PlaceAhead(tileAfter);
    test::ExpectNear(second.transform().position(), Ahead(tileAfter));
    test::ExpectNear(first.transform().position(), left);
}

TEST_F(PickupsChestGame, AChestIsNotPutOnARock) {
    Load();
    GameObject& rock = game.scene().CreateGameObject("Rock");
    const Vector3 hero = game.hero().transform().position();
    rock.transform().SetPosition(Ahead(hero));
    GroundController::groundController->groundRocks.push_back(&rock);
    placer->PlaceAhead(hero);
    const ChestController& placed = *placer->chests.front();
    const Vector3 turned = hero + Quaternion::Euler({0.0f, 90.0f, 0.0f}) * placer->offset.Flat();
    test::ExpectNear(placed.transform().position(), {turned.x, 0.0f, turned.z});
}

}  // namespace
}  // namespace wb
