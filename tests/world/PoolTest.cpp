#include "world/Pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// The component a typed pool hands out.
class Token : public Component {};

// Copies are built at (1, 2, 3) under a home away from the origin, so "left where built" and "parked"
// cannot be confused; `made` counts the builds.
constexpr Vector3 kBuiltAt{1.0f, 2.0f, 3.0f};
constexpr Vector3 kHomeAt{-5.0f, 0.0f, 7.0f};

Template TokenTemplate(int* made) {
    return Template("token", [made](Scene& s) -> GameObject& {
        GameObject& go = s.CreateGameObject("token");
        go.transform().SetPosition(kBuiltAt);
        go.AddComponent<Token>();
        ++*made;
        return go;
    });
}

// The scene must be declared before home, which is created from it as the members are initialised.
// SetUp places home before filling, and each test then starts with three inactive entries.
struct WorldPool : ::testing::Test {
    test::TestScene t;
    GameObject& home = t.scene->CreateGameObject("home");
    int made = 0;
    Pool<Token> pool{TokenTemplate(&made), 3};

    void SetUp() override {
        home.transform().SetPosition(kHomeAt);
        pool.Fill(home.transform());
    }
    // A snapshot of the pointers in pool order, to compare later takes against.
    std::vector<Token*> Entries() const { return {pool.begin(), pool.end()}; }
};

TEST_F(WorldPool, FillMakesItsCountOfInactiveCopiesUnderItsHome) {
    EXPECT_EQ(made, 3);
    ASSERT_EQ(pool.size(), 3u);
    for (const Token* entry : pool) {
        EXPECT_FALSE(entry->gameObject().activeSelf());
        EXPECT_EQ(entry->transform().parent(), &home.transform());
    }
}

TEST_F(WorldPool, TakeHandsOutTheLowestFreeEntryParkedOrInPlace) {
    const std::vector<Token*> entries = Entries();

    Token* first = pool.Take(true);
    ASSERT_EQ(first, entries[0]);
    EXPECT_FALSE(first->gameObject().activeSelf());
    test::ExpectNear(first->transform().position(), kPoolParkingPosition);

    first->gameObject().SetActive(true);
    entries[1]->gameObject().SetActive(true);
    // Entries 0 and 1 are busy, so the scan reaches entry 2, and InPlace skips the parking.
    Token* third = pool.Take(true, Pool<Token>::Reuse::InPlace);
    ASSERT_EQ(third, entries[2]);
    // Home (-5, 0, 7) plus the local (1, 2, 3) gives (-4, 2, 10).
    test::ExpectNear(third->transform().position(), kHomeAt + kBuiltAt);

    // Given back, the lowest position wins again over the later free one.
    first->gameObject().SetActive(false);
    EXPECT_EQ(pool.Take(true), first);
    EXPECT_EQ(made, 3);
}

TEST_F(WorldPool, ExhaustedPoolGivesNullOrGrowsByOneActiveCopyLeftWhereBuilt) {
    for (Token* entry : pool) entry->gameObject().SetActive(true);

    EXPECT_EQ(pool.Take(false), nullptr);
    EXPECT_EQ(pool.size(), 3u);

    Token* grown = pool.Take(true);
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    EXPECT_EQ(grown->transform().parent(), &home.transform());
    test::ExpectNear(grown->transform().position(), kHomeAt + kBuiltAt);
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool[3], grown);

    // Given back, a grown copy is an ordinary entry.
    grown->gameObject().SetActive(false);
    // The three first entries are still active and growth is refused, so only a scan that includes
    // the grown copy can succeed.
    EXPECT_EQ(pool.Take(false), grown);
    test::ExpectNear(grown->transform().position(), kPoolParkingPosition);
}

// Past a few copies a pool that runs out grows by a share of its size: the copy handed out is the one a
// pool growing by one would give (active, left where built, next after the old entries, which keep their
// places), and the spares behind it are inactive copies that later takes hand out, lowest first, before
// the pool grows again.
TEST_F(WorldPool, LargerPoolThatRunsOutGrowsByAQuarterBehindTheCopyItHandsOut) {
    pool.Reserve(8);
    for (Token* entry : pool) entry->gameObject().SetActive(true);
    const std::vector<Token*> before = Entries();

    Token* grown = pool.Take(true);
    ASSERT_EQ(pool.size(), 8u + 1 + 8 / Pool<Token>::kGrowthDivisor);
    EXPECT_EQ(made, 11);
    EXPECT_EQ(std::vector<Token*>(pool.begin(), pool.begin() + 8), before);
    EXPECT_EQ(pool[8], grown);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    test::ExpectNear(grown->transform().position(), kHomeAt + kBuiltAt);
    for (std::size_t i = 9; i < pool.size(); ++i) {
        EXPECT_FALSE(pool[i]->gameObject().activeSelf());
        EXPECT_EQ(pool[i]->transform().parent(), &home.transform());
    }

    for (std::size_t i = 9; i < 11; ++i) {
        Token* spare = pool.Take(true);
        EXPECT_EQ(spare, pool[i]);
        EXPECT_FALSE(spare->gameObject().activeSelf());
        test::ExpectNear(spare->transform().position(), kPoolParkingPosition);
        spare->gameObject().SetActive(true);
    }
    EXPECT_EQ(made, 11);
    pool.Take(true);
    EXPECT_EQ(pool.size(), 11u + 1 + 11 / Pool<Token>::kGrowthDivisor);
}

TEST_F(WorldPool, ReserveMakesInactiveCopiesUpToItsSizeThatTakesUseBeforeGrowing) {
    const std::vector<Token*> loaded = Entries();
    loaded[0]->gameObject().SetActive(true);

    pool.Reserve(2);  // already held: nothing made, nothing moved
    EXPECT_EQ(made, 3);
    pool.Reserve(5);
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(std::vector<Token*>(pool.begin(), pool.begin() + 3), loaded);
    EXPECT_TRUE(loaded[0]->gameObject().activeSelf());
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(pool[i]->gameObject().activeSelf());
        EXPECT_EQ(pool[i]->transform().parent(), &home.transform());
    }

    // Four takes find the four free copies; then the pool is spent.
    for (int n = 0; n < 4; ++n) pool.Take(false)->gameObject().SetActive(true);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pool.Take(false), nullptr);
}

TEST_F(WorldPool, UntrackedCopyIsMadeUnderTheHomeButNeverHandedOut) {
    Token* loose = pool.MakeUntracked();
    EXPECT_EQ(loose->transform().parent(), &home.transform());
    EXPECT_EQ(pool.size(), 3u);
    // With each tracked entry busy, the loose coin-like copy is the only inactive one, so a pool
    // that tracked it would return it instead of growing.
    for (Token* entry : pool) entry->gameObject().SetActive(true);
    loose->gameObject().SetActive(false);
    EXPECT_NE(pool.Take(true), loose);
}

TEST(WorldPoolWithoutTemplate, GivesNullEvenWhenItMayGrow) {
    test::TestScene t;
    // Default-constructed, so it has no template to copy: Fill adds nothing and permission to grow
    // changes nothing.
    Pool<GameObject> pool;
    pool.Fill(t.scene->CreateGameObject("home").transform());
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(pool.Take(true), nullptr);
}

}  // namespace
}  // namespace wb
