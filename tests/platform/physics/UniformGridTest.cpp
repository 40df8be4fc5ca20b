#include "platform/physics/UniformGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace wb {
namespace {

using Pairs = std::set<std::pair<int, int>>;

std::pair<int, int> Ordered(const int a, const int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

Pairs WalkedPairs(const UniformGrid& grid, const std::vector<Aabb>& bounds) {
    Pairs pairs;
    grid.ForEachOverlappingPair(bounds, [&](const int a, const int b) {
        EXPECT_TRUE(pairs.insert(Ordered(a, b)).second) << "pair " << a << "," << b << " reported twice";
    });
    return pairs;
}

// Random boxes of every size (some spanning many cells, a few oversized) on four categories whose masks
// forbid some pairings: the walk must report exactly the overlapping pairs the filters allow.
TEST(PhysicsUniformGrid, PairWalkReportsExactlyTheOverlappingPairsTheFiltersAllow) {
    Random random(5);
    std::vector<Aabb> bounds;
    std::vector<UniformGrid::Filter> filters;
    // Category 0 meets everything but category 1; 1 meets only 2 and 3; 2 and 3 meet everything but 1 and
    // 2 do not meet themselves: symmetric, as the layer matrix is.
    const uint32_t masks[] = {0b1101u, 0b1100u, 0b1011u, 0b0111u};
    for (int i = 0; i < 400; ++i) {
        const Vector3 centre(random.Range(-40.0f, 40.0f), random.Range(-1.0f, 1.0f),
                             random.Range(-40.0f, 40.0f));
        const float half = i % 97 == 0 ? 40.0f : random.Range(0.1f, i % 5 == 0 ? 9.0f : 1.5f);
        bounds.push_back({centre - Vector3(half, half, half), centre + Vector3(half, half, half)});
        const int category = random.Range(0, 4);
        filters.push_back({1u << category, masks[category]});
    }
    UniformGrid grid(4.0f);
    grid.Build(bounds, filters);

    Pairs expected;
    for (int a = 0; a < static_cast<int>(bounds.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(bounds.size()); ++b)
            if ((filters[a].mask & filters[b].category) != 0 && bounds[a].Overlaps(bounds[b]))
                expected.insert({a, b});
    EXPECT_EQ(WalkedPairs(grid, bounds), expected);

    // The default filter lets every pair meet.
    grid.Build(bounds, std::vector<UniformGrid::Filter>(bounds.size()));
    Pairs all;
    for (int a = 0; a < static_cast<int>(bounds.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(bounds.size()); ++b)
            if (bounds[a].Overlaps(bounds[b])) all.insert({a, b});
    EXPECT_EQ(WalkedPairs(grid, bounds), all);
}

}  // namespace
}  // namespace wb
