#include "platform/physics/UniformGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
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
    Pairs expected;
    for (int a = 0; a < static_cast<int>(bounds.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(bounds.size()); ++b)
            if ((filters[a].mask & filters[b].category) != 0 && bounds[a].Overlaps(bounds[b]))
                expected.insert({a, b});
    Pairs all;
    for (int a = 0; a < static_cast<int>(bounds.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(bounds.size()); ++b)
            if (bounds[a].Overlaps(bounds[b])) all.insert({a, b});
    for (const bool sortsRuns : {false, true}) {
        SCOPED_TRACE(sortsRuns ? "runs sorted by x" : "runs in item order");
        UniformGrid grid(4.0f);
        grid.SetSortsRuns(sortsRuns);
        grid.Build(bounds, filters);
        EXPECT_EQ(WalkedPairs(grid, bounds), expected);
        // The default filter lets every pair meet.
        grid.Build(bounds, std::vector<UniformGrid::Filter>(bounds.size()));
        EXPECT_EQ(WalkedPairs(grid, bounds), all);
    }
}

// Items in one compact block index a dense array of cells; a few far away make the grid hash its cells
// instead. Both must give the exact pairs and query answers, also for queries that reach past the block,
// wider than the table, or hold oversized items.
struct LayoutCase {
    const char* name;
    // Items placed this far out on the four diagonals, beside the block around the origin; 0 for none.
    float outlier;
    // Each cell's run in order of low x, letting the pair walk stop early.
    bool sortsRuns;
};

class PhysicsUniformGridLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PhysicsUniformGridLayout, PairsAndQueriesMatchTheBruteForceScan) {
    Random random(11);
    std::vector<Aabb> bounds;
    for (int i = 0; i < 300; ++i) {
        const Vector3 centre(random.Range(-30.0f, 30.0f), random.Range(-1.0f, 1.0f), random.Range(-30.0f, 30.0f));
        const float half = i % 61 == 0 ? 50.0f : random.Range(0.1f, i % 4 == 0 ? 6.0f : 1.2f);
        bounds.push_back({centre - Vector3(half, half, half), centre + Vector3(half, half, half)});
    }
    if (const float far = GetParam().outlier; far > 0.0f)
        for (const Vector3 corner : {Vector3(far, 0, far), Vector3(-far, 0, far), Vector3(far, 0, -far),
                                     Vector3(-far, 0, -far)})
            bounds.push_back({corner - Vector3::one(), corner + Vector3::one()});
    const int count = static_cast<int>(bounds.size());
    UniformGrid grid(4.0f);
    grid.SetSortsRuns(GetParam().sortsRuns);
    grid.Build(bounds, std::vector<UniformGrid::Filter>(bounds.size()));

    Pairs expected;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if (bounds[a].Overlaps(bounds[b])) expected.insert({a, b});
    EXPECT_EQ(WalkedPairs(grid, bounds), expected);

    std::vector<int> found;
    for (int q = 0; q < 200; ++q) {
        const Vector3 centre(random.Range(-45.0f, 45.0f), random.Range(-2.0f, 2.0f), random.Range(-45.0f, 45.0f));
        const float half = q % 20 == 0 ? random.Range(100.0f, 300.0f) : random.Range(0.0f, 10.0f);
        const Aabb box{centre - Vector3(half, half, half), centre + Vector3(half, half, half)};
        std::set<int> wanted;
        for (int item = 0; item < count; ++item)
            if (bounds[item].Overlaps(box) || bounds[item].extents().x >= 50.0f) wanted.insert(item);
        // The same buffer throughout: only its front holds this query's answer.
        const size_t n = grid.Query(box, bounds, found);
        std::set<int> answer;
        for (size_t k = 0; k < n; ++k)
            EXPECT_TRUE(answer.insert(found[k]).second) << "query " << q << " item " << found[k] << " twice";
        ASSERT_EQ(answer, wanted) << "query " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PhysicsUniformGridLayout,
                         ::testing::Values(LayoutCase{"Compact", 0.0f, false}, LayoutCase{"Scattered", 1.0e5f, false},
                                           LayoutCase{"CompactSorted", 0.0f, true},
                                           LayoutCase{"ScatteredSorted", 1.0e5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wb
