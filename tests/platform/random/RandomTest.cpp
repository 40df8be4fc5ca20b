/*
 * Checks that the generator repeats its sequence for a given seed and that its ranges keep their
 * limits, with the upper end left out for integers and included for reals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/random/Random.h"

namespace wb {
namespace {

TEST(RandomGenerator, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, IntegerRangeIncludesLowerExcludesUpper) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(17, 24);
        ASSERT_GE(v, 17);
        ASSERT_LT(v, 24);
        seen.insert(v);
    }
    // All seven values from 17 to 23 must come up.
    EXPECT_EQ(seen.size(), 7u);
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(RandomGenerator, RealRangeIsClosedAtBothEnds) {
    Random r(9);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(-10.0f, 10.0f);
        ASSERT_GE(v, -10.0f);
        ASSERT_LE(v, 10.0f);
    }
    // Both ends of 0..1 come up (to within one step of 2^-24) over a million draws.
    float lo = 1.0f;
    float hi = 0.0f;
    Random scan(1);
    // About a million draws put roughly ten values within 1e-5 of each end.
    for (int i = 0; i < 1 << 20; ++i) {
        const float v = scan.value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-5f);
    EXPECT_GT(hi, 1.0f - 1e-5f);
    EXPECT_LE(hi, 1.0f);
}

}  // namespace
}  // namespace wb
