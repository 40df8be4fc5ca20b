#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace wb {

// Broad phase: square cells in the ground plane (x/z; the game is flat, so height would only split
// columns that are nearly empty), in a plain array over the block of cells the items fill, or hashed into
// a table when they are scattered, so the world needs no bounds. Rebuilt from the items' bounds each step
// with a counting sort, so it allocates only while its buffers grow. Items that span too many cells (a huge
// trigger) are kept apart and paired with everything.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize = 4.0f) { SetCellSize(cellSize); }

    void SetCellSize(float size);
    float cellSize() const { return size; }
    // Whether each cell's run holds its items in order of their low x, so that the pair walk stops where the
    // rest of a run starts past an item. Worth the sort where cells hold dozens of items (a packed crowd);
    // queries and the pairs found are the same either way.
    void SetSortsRuns(bool sorts) { sortsRuns = sorts; }
    int itemCount() const { return static_cast<int>(ranges.size()); }

    // Which pairs can meet at all: two items are paired only when one's mask has a bit of the other's
    // category (the world passes layer bits and its symmetric layer matrix).
    struct Filter {
        uint32_t category = ~0u;
        uint32_t mask = ~0u;
    };

    // `filters` holds one entry per item.
    void Build(const std::vector<Aabb>& bounds, const std::vector<Filter>& filters);

    // Every pair of items whose bounds overlap (touching counts) and whose filters let them meet, each pair
    // once. `bounds` are those the grid was built from; the filter is tested before the bounds, so pairs
    // that can never meet cost no more than a mask.
    template <typename Visit>
    void ForEachOverlappingPair(const std::vector<Aabb>& bounds, Visit&& visit) const;
    // Every item whose bounds overlap the box, each once, and the oversized ones always, written to the
    // front of `items` (which only grows, so a reused buffer stops allocating); returns how many. A walk of
    // cells tests the bounds of the last Build, a query wider than the table scans `bounds` (the items'
    // own). A caller whose items moved since widens the box by as much.
    size_t Query(const Aabb& box, const std::vector<Aabb>& bounds, std::vector<int>& items) const;

    // Items past this many cells are "oversized" and skip the table.
    static constexpr int64_t kMaxCellsPerItem = 256;

private:
    struct CellRange {
        int x0 = 0;
        int z0 = 0;
        int x1 = 0;
        int z1 = 0;
        bool oversized = false;
    };
    // One item in one cell, with what the pair walk and the queries read of its item beside it, so both
    // walk the cells' runs in order rather than jumping to each item's own record.
    struct Slot {
        Aabb box;
        // The cell.
        int x = 0;
        int z = 0;
        // The item's first cell: a pair or a query reports an item only from the lowest cell they share.
        int x0 = 0;
        int z0 = 0;
        Filter filter;
        int item = 0;
    };

    // The pairs within the cells' runs, the tests that the kind of table and run make certain left out.
    template <bool kDense, bool kSorted, typename Visit>
    void WalkCellPairs(Visit& visit) const;

    // Inline: the rebuild calls these for every item and a query for its box.
    CellRange RangeOf(const Aabb& box) const {
        CellRange range{CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
        if (range.x1 < range.x0) range.x1 = range.x0;
        if (range.z1 < range.z0) range.z1 = range.z0;
        return range;
    }
    int CellOf(float coordinate) const {
        // Clamped so that absurd positions cannot overflow the range arithmetic.
        constexpr float kMaxCell = 1 << 24;
        float cell = coordinate * inverseSize;
        if (!(cell >= -kMaxCell)) cell = -kMaxCell;  // also catches NaN
        if (cell > kMaxCell) cell = kMaxCell;
        // floor, exact in this range, without the library call or its slow emulation on baseline x86-64.
        const int truncated = static_cast<int>(cell);
        return truncated - (cell < static_cast<float>(truncated) ? 1 : 0);
    }
    // The bucket of a cell, or -1 for a cell outside the dense window (which holds nothing).
    int BucketOf(int x, int z) const {
        if (dense) {
            const int column = x - denseX0;
            const int row = z - denseZ0;
            if (static_cast<unsigned>(column) >= static_cast<unsigned>(denseWidth) ||
                static_cast<unsigned>(row) >= static_cast<unsigned>(denseDepth))
                return -1;
            return column * denseDepth + row;
        }
        return static_cast<int>(((static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(z) * 19349663u)) &
                                mask);
    }

    float size = 4.0f;
    float inverseSize = 0.25f;
    // Items that fill a compact block of cells (the usual case) index a plain array of those cells: no
    // hashing, and each bucket is exactly one cell. Scattered items fall back to a hashed table, where a
    // bucket may hold several cells.
    bool dense = false;
    bool sortsRuns = false;
    int denseX0 = 0;
    int denseZ0 = 0;
    int denseWidth = 0;
    int denseDepth = 0;
    uint32_t mask = 0;
    size_t slotCount = 0;
    std::vector<CellRange> ranges;
    // Slots ordered by bucket; bucketStart[b] .. bucketStart[b + 1] is bucket b.
    std::vector<Slot> slots;
    std::vector<int> bucketStart;
    std::vector<int> bucketFill;
    // For sorted runs: the items by low x, and the sort's keys.
    std::vector<int> order;
    std::vector<uint64_t> sortKeys;
    std::vector<uint64_t> sortScratch;
    std::vector<int> oversized;
    // Each item's filter, for the oversized items' pairs.
    std::vector<Filter> itemFilters;
};

template <bool kDense, bool kSorted, typename Visit>
void UniformGrid::WalkCellPairs(Visit& visit) const {
    const int buckets = static_cast<int>(bucketStart.size()) - 1;
    for (int b = 0; b < buckets; ++b) {
        const int end = bucketStart[static_cast<size_t>(b) + 1];
        for (int p = bucketStart[static_cast<size_t>(b)]; p < end; ++p) {
            const Slot& first = slots[static_cast<size_t>(p)];
            const uint32_t firstMask = first.filter.mask;
            // The tests are combined without branches and the pair visited on one: a crowd packed into a few
            // cells makes each test close to a coin toss.
            const unsigned startsHereX = first.x0 == first.x;
            const unsigned startsHereZ = first.z0 == first.z;
            for (int q = p + 1; q < end; ++q) {
                const Slot& second = slots[static_cast<size_t>(q)];
                // In a sorted run nothing from here on reaches back to the first; what is left starts at or
                // after the first's low x, so it reaches the first from the right whenever it starts in time.
                if constexpr (kSorted)
                    if (second.box.min.x > first.box.max.x) break;
                unsigned meet = (firstMask & second.filter.category) != 0;
                // A hashed bucket may mix cells; a dense one is a single cell.
                if constexpr (!kDense) {
                    meet &= second.x == first.x;
                    meet &= second.z == first.z;
                }
                // Reported only from the lowest cell the two share: where the later-starting one starts.
                meet &= startsHereX | (second.x0 == first.x);
                meet &= startsHereZ | (second.z0 == first.z);
                // Kept in sorted runs too, where it is what the break tests: a NaN bound then still fails it.
                meet &= second.box.min.x <= first.box.max.x;
                if constexpr (!kSorted) meet &= first.box.min.x <= second.box.max.x;
                meet &= first.box.min.y <= second.box.max.y;
                meet &= second.box.min.y <= first.box.max.y;
                meet &= first.box.min.z <= second.box.max.z;
                meet &= second.box.min.z <= first.box.max.z;
                if (meet) visit(first.item, second.item);
            }
        }
    }
}

template <typename Visit>
void UniformGrid::ForEachOverlappingPair(const std::vector<Aabb>& bounds, Visit&& visit) const {
    if (dense)
        sortsRuns ? WalkCellPairs<true, true>(visit) : WalkCellPairs<true, false>(visit);
    else
        sortsRuns ? WalkCellPairs<false, true>(visit) : WalkCellPairs<false, false>(visit);
    const int count = itemCount();
    for (const int big : oversized)
        for (int other = 0; other < count; ++other) {
            if (other == big) continue;
            // A pair of two oversized items is visited from the lower one.
            if (ranges[static_cast<size_t>(other)].oversized && other < big) continue;
            if ((itemFilters[static_cast<size_t>(big)].mask &
                 itemFilters[static_cast<size_t>(other)].category) == 0)
                continue;
            if (!bounds[static_cast<size_t>(big)].Overlaps(bounds[static_cast<size_t>(other)])) continue;
            visit(big, other);
        }
}

}  // namespace wb
